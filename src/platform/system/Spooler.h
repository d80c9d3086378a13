#pragma once
// The printer device on this host: the system's print spooler, `lp`, else
// `lpr`, started without a shell in a process group of its own, with the
// report written to its standard input. Its standard output goes to
// /dev/null; its error output is read while it runs (so it never blocks on
// it), and the first line it writes there explains a failure. No spooler,
// one that cannot be started, one that stops reading or ends with a
// non-zero status, and one that has not taken the report and ended within
// the time limit (OutputWait.h; it is then ended, its whole process group)
// is ioDeviceWriteFault. A quit request while it runs ends it the same way.
#include <memory>
#include <optional>
#include <string>

namespace sys {

class OutputDevice;

// Where the spooler is looked for: the given colon-separated list, or $PATH
// when none is set (the default).
void SetSpoolerSearchPath(std::optional<std::string> searchPath);

// The spooler's path, or "" when neither lp nor lpr is found.
std::string FindSpooler();

// Ends the running spooler's process group, as a cancelled wait does:
// SIGTERM, half a second to leave, then SIGKILL. Async-signal-safe: the
// handlers of the signals that end the program call it, so that no spooler
// outlives the program.
void EndSpoolerOnSignal();

// Starts the spooler. The device's Write is one fault-seam Write; its Close
// (closing the pipe and waiting for the spooler) is one Close; its Cause
// tells why it failed. When it cannot be started, *cause says why.
int OpenSpooler(std::unique_ptr<OutputDevice>* out, std::string* cause);

}  // namespace sys
