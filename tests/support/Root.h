#pragma once
// For tests that give files to other users: only root may (chown).
#include <unistd.h>

namespace test {

inline bool IsRoot() { return ::geteuid() == 0; }
inline constexpr const char* kNeedsRoot = "needs root: it gives a file to another user (chown)";

}  // namespace test
