#pragma once
// Whether the current user may write an entry, the way DOS's read-only
// attribute means it: root is refused a file that has no write bit at all.
#include <sys/stat.h>

namespace sys {

bool WritableByUser(const struct stat& st);
// Whether the user is a member of group gid (effective or supplementary).
bool InUsersGroups(gid_t gid);

}  // namespace sys
