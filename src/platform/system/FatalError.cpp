/*
 * Ends the process after an I/O error: the recorded cause is fetched, the terminal restored, one
 * line printed and the exit code derived from the error number.
 */
#include "platform/system/FatalError.h"

#include <cstdio>
#include <cstdlib>

#include "platform/system/FailureCause.h"
#include "platform/system/File.h"
#include "platform/system/TerminalRestore.h"
#include "platform/system/TerminalText.h"

namespace sys {

const char* IoErrorText(int code) {
  switch (code) {
    case ioFileNotFound: return "file not found";
    case ioPathNotFound: return "path not found";
    case ioTooManyOpenFiles: return "too many open files";
    case ioAccessDenied: return "file access denied";
    case ioReadError: return "disk read error";
    case ioWriteError: return "disk write error";
    case ioFileNotOpen: return "file not open";
    case ioDeviceWriteFault: return "device write fault";
    default: return "I/O error";
  }
}

void FatalIoError(int code, const std::string& path) {
  // Fetched first, so that a failure recorded while the terminal is being restored cannot replace
  // it.
  const std::string cause = CauseText(LastCause());
  RestoreTerminal();
  std::fprintf(stderr, "Runtime error %d: %s: %s%s%s\n", code, IoErrorText(code), TerminalText(path).c_str(),
               cause.empty() ? "" : ": ", cause.c_str());
  // _Exit need not flush stdio buffers, so all output streams are flushed here.
  std::fflush(nullptr);
  // Exit codes are 8 bits; a number that would wrap to 0 must not read as success.
  std::_Exit(code > 0 && code < 256 ? code : 255);
}

}  // namespace sys
