#pragma once
// The run-time I/O error report: restores the terminal, prints one line on
// standard error, e.g. "Runtime error 100: disk read error: /path/FILE",
// followed by ": " and the host's cause of the failure when one is known
// (FailureCause.h), and ends the process with the error number as its exit
// code.
#include <string>

namespace sys {

// The text of a DOS error number in the report ("I/O error" for others).
const char* IoErrorText(int code);

[[noreturn]] void FatalIoError(int code, const std::string& path);

}  // namespace sys
