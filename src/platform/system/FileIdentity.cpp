/*
 * Tells where a path leads by asking the system afresh on each call; nothing is kept between
 * calls. SameFile and LinkTarget follow links to their end, while IsSymbolicLink and
 * RegularFileNames look at the last component itself. DeadLinkAt needs both views: the name must
 * be a link that stat cannot follow, and then its links are read one by one.
 */
#include "platform/system/FileIdentity.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <memory>

#include "platform/system/HiddenName.h"

namespace sys {

namespace {

// As many links as the system follows in one path before it gives ELOOP.
constexpr int kMaxLinkHops = 40;

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  struct stat sa {};
  struct stat sb {};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::optional<std::string> LinkTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return std::nullopt;
  std::unique_ptr<char, decltype(&::free)> real(::realpath(path.c_str(), nullptr), &::free);
  if (real == nullptr) return std::nullopt;
  return std::string(real.get());
}

std::optional<DeadLink> DeadLinkAt(const std::string& path) {
  struct stat st {};
  if (!IsSymbolicLink(path) || ::stat(path.c_str(), &st) == 0) return std::nullopt;
  // errno is still stat's here: the || runs stat last, after IsSymbolicLink's own lstat.
  if (errno == ELOOP) return DeadLink{};
  if (errno != ENOENT && errno != ENOTDIR) return std::nullopt;
  // Each link in turn, to the first name that is no link: the missing one.
  std::string name = path;
  for (int hops = 0; hops < kMaxLinkHops && IsSymbolicLink(name); ++hops) {
    char target[PATH_MAX];
    const ssize_t n = ::readlink(name.c_str(), target, sizeof target);
    // readlink cuts a long target silently, so a completely filled buffer may hold only part of
    // it.
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target) return std::nullopt;
    const std::string next(target, static_cast<std::size_t>(n));
    // A relative target counts from the link's own directory: "/a/x" holding "b" leads to "/a/b".
    name = next.front() == '/' ? next : DirectoryPrefix(name) + next;
  }
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(name, ec);
  if (ec) return std::nullopt;
  return DeadLink{absolute.lexically_normal().string()};
}

std::uint64_t RegularFileNames(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<std::uint64_t>(st.st_nlink);
}

bool IsSymbolicLink(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace sys
