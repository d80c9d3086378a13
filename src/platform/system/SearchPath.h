#pragma once
// Looking a program up the way execvp does, without running it.
#include <string>
#include <string_view>

namespace sys {

// The first dir/name in the colon-separated searchPath that is an executable
// regular file (an empty entry stands for the current directory), or "".
std::string FindExecutable(std::string_view name, std::string_view searchPath);

}  // namespace sys
