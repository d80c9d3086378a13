#pragma once
// Directory search with DOS attribute masks and wildcards.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// DOS attribute bits as the host gives them: a directory has faDirectory, an
// entry the current user may not write faReadOnly, a name beginning with "."
// faHidden, a regular file faArchive, any other kind (device, socket, fifo)
// faSysFile. ".." has faDirectory only.
enum : std::uint8_t {
  faReadOnly = 0x01,
  faHidden = 0x02,
  faSysFile = 0x04,
  faDirectory = 0x10,
  faArchive = 0x20,
  faAnyFile = 0x37,
};

// The entry by which a listing names a directory's parent.
inline constexpr std::string_view kParentEntry = "..";
inline bool IsParentEntry(std::string_view name) { return name == kParentEntry; }

struct DirEntry {
  std::string name;     // as on disk, without directory
  std::uint8_t attr = 0;
  std::uint64_t size = 0;   // 0 for anything but a regular file
  std::int64_t mtime = 0;   // seconds since the epoch
};

// An entry as FindFilesAndDirectories hands it over: name and head point
// into the search's own buffers and hold only during the call.
struct FoundEntry {
  std::string_view name;
  std::uint8_t attr = 0;
  std::uint64_t size = 0;
  std::int64_t mtime = 0;
  // The first bytes of a regular file, when the search was asked for them
  // (HeadRequest); empty when the file could not be opened for reading and
  // writing or is shorter.
  std::string_view head;
};

// Asks the search to read the first `size` bytes of every regular file
// whose name `wanted` accepts, while it has the directory open: far cheaper
// than opening each file by its path afterwards. Only regular files are
// opened, so no device, pipe or socket is touched.
struct HeadRequest {
  std::size_t size = 0;
  bool (*wanted)(std::string_view name) = nullptr;
};

// '?' matches one character, '*' any run, letters without regard to case,
// against the whole name. As on DOS, a pattern ending in ".*" also matches
// a name without a dot ("*.*" matches everything).
bool WildcardMatch(std::string_view pattern, std::string_view name);

// Fills *out with the entries of dir (with or without a trailing separator)
// whose names match pattern. As with DOS, entries with the hidden, system or
// directory bit are found only when attrMask holds each of their bits;
// read-only and archive entries are always found, names beginning with "."
// only when the mask holds faHidden. "." is never listed; ".." is listed
// first for any directory but the root when the mask holds faDirectory and
// the pattern matches it (dated 1 January 1980 when it cannot be looked at). The rest come in the order of the
// directory itself: callers sort. Symbolic links count as what they point
// to; broken ones are left out. DOS error numbers (3 when dir is missing).
int FindFiles(const std::string& dir, std::string_view pattern, std::uint8_t attrMask, std::vector<DirEntry>* out);

// The directories FindFiles(dir, "*", faDirectory) finds, without the files
// it finds along with them, which are refused without a look at each.
int FindDirectories(const std::string& dir, std::vector<DirEntry>* out);

// What FindFiles and FindDirectories give, in one reading of the directory,
// each entry handed to found as it is read (".." once, first); a directory
// that both would find comes once. The reading ends at the first file past
// fileLimit, which sets *moreFiles and is not handed over: no file past the
// limit is opened, and the directories after it in the directory's own
// order are not found.
int FindFilesAndDirectories(const std::string& dir, std::string_view pattern, std::uint8_t attrMask,
                            const std::function<void(const FoundEntry&)>& found, const HeadRequest& head = {},
                            std::size_t fileLimit = SIZE_MAX, bool* moreFiles = nullptr);

// The attributes of one path, the DOS existence test.
int GetFileAttr(const std::string& path, std::uint8_t* attr);

}  // namespace sys
