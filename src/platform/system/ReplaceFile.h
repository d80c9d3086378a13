#pragma once
// Putting a whole new file under a name without ever leaving a half-written
// file there.
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/NewFile.h"

namespace sys {

// Writes bytes as a new file onto target (WriteNewFile). An existing target
// keeps its permission bits (never setuid or setgid), its owner when run as
// root, and its group when the user is a member of it; a new one gets
// newFileMode. When target is a symbolic link, the file it points to is
// replaced and the link stays; a link that leads to no file (nothing there,
// a loop) is refused with the cause. An existing target that is not a
// regular file is refused with ioAccessDenied. On a failure before the new file is
// in place an existing target is left as it was; a failure to flush the
// directory afterwards is reported with the file placed.
// The options of a new file that takes the place of the file whose status
// is st: its permission bits (never setuid or setgid), its owner when run
// as root, and its group when the user is a member of it.
NewFileOptions KeepingStatusOf(const struct stat& st);

NewFileResult ReplaceFile(const std::string& target, const std::vector<std::uint8_t>& bytes,
                          std::uint32_t newFileMode);

}  // namespace sys
