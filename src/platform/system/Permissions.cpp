#include "platform/system/Permissions.h"

#include <unistd.h>

#include <vector>

namespace sys {

namespace {

// The supplementary groups, read once: a directory listing asks per entry.
const std::vector<gid_t>& Groups() {
  static const std::vector<gid_t> groups = [] {
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> g(n > 0 ? static_cast<std::size_t>(n) : 0);
    const int got = n > 0 ? ::getgroups(n, g.data()) : 0;
    g.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return g;
  }();
  return groups;
}

}  // namespace

bool InUsersGroups(gid_t gid) {
  static const gid_t egid = ::getegid();
  if (gid == egid) return true;
  for (const gid_t g : Groups())
    if (g == gid) return true;
  return false;
}

bool WritableByUser(const struct stat& st) {
  // The program never changes its user: asked once, not once per entry.
  static const uid_t uid = ::geteuid();
  if (uid == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  if (st.st_uid == uid) return (st.st_mode & S_IWUSR) != 0;
  if (InUsersGroups(st.st_gid)) return (st.st_mode & S_IWGRP) != 0;
  return (st.st_mode & S_IWOTH) != 0;
}

std::uint32_t CreatedFileMode() {
  // The umask can only be read by setting it; the program has one thread.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~static_cast<std::uint32_t>(mask);
}

bool IsReadOnlyFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !WritableByUser(st);
}

}  // namespace sys
