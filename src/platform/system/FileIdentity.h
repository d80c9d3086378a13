#pragma once
// Whether two names lead to the same file on disk, by device and inode, so
// that another spelling, a symbolic link or a hard link is recognised.
#include <cstdint>
#include <optional>
#include <string>

namespace sys {

// True when both names exist and are the same file. A name that does not
// exist (or cannot be examined) is the same as nothing.
bool SameFile(const std::string& a, const std::string& b);

// When path's own name is a symbolic link, the absolute path of the file
// it finally leads to (every link on the way resolved); otherwise nothing.
std::optional<std::string> LinkTarget(const std::string& path);

// A symbolic link that leads to no file. Target is the absolute path of
// the name it finally leads to, which does not exist; empty for a link that
// leads round in a loop (or through more links than the system follows).
struct DeadLink {
  std::string Target;
};
// When path's own name is such a link: where it leads; otherwise nothing
// (no link, a link to a file, or one that cannot be followed for another
// reason, such as a directory that may not be searched).
std::optional<DeadLink> DeadLinkAt(const std::string& path);

// How many names (hard links) the regular file path names has, path's own
// name not followed when it is a link; 0 when path is no regular file.
std::uint64_t RegularFileNames(const std::string& path);

// True when path's own last component is a symbolic link (whatever it
// points to, or nothing).
bool IsSymbolicLink(const std::string& path);

}  // namespace sys
