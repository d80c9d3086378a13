#pragma once
// Putting a whole new file under a name without ever leaving a half-written
// file there.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/File.h"

namespace sys {

// Writes bytes to a temporary file in target's directory, flushes it, and
// renames it onto target only when all of it is on the disk; then flushes
// the directory (as far as it can: the rename is not undone). An existing target keeps its permission bits; when it is a
// symbolic link, the file it points to is replaced and the link stays. On
// any failure the temporary file is removed and an existing target is left
// as it was. An existing target that is not a regular file is refused with
// ioAccessDenied. *written, when given, receives the new file's identity.
// DOS error numbers.
int ReplaceFile(const std::string& target, const std::vector<std::uint8_t>& bytes, FileIdentity* written);

}  // namespace sys
