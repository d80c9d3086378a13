#pragma once
// Whether the current user may write an entry, the way DOS's read-only
// attribute means it: root is refused a file that has no write bit at all.
#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace sys {

bool WritableByUser(const struct stat& st);
// Whether the user is a member of group gid (effective or supplementary).
bool InUsersGroups(gid_t gid);
// The permission bits open(2) gives a file it creates with 0666: those the
// process's umask leaves.
std::uint32_t CreatedFileMode();
// True when path names an existing regular file that WritableByUser refuses.
bool IsReadOnlyFile(const std::string& path);

}  // namespace sys
