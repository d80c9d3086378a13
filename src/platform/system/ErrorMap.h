#pragma once
// errno values of path operations as DOS error numbers.
#include <string>

namespace sys {

// For opening or looking up path: ENOENT is "file not found" when the
// directory part exists, else "path not found"; refusals are "access denied".
int PathErrorNumber(int err, const std::string& path);

}  // namespace sys
