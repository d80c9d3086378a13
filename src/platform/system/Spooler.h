#pragma once
// The printer device on this host: the system's print spooler, `lp`, else
// `lpr`, started without a shell with the report written to its standard
// input. Its own output goes to /dev/null so that it cannot disturb the
// screen. No spooler, one that cannot be started, a broken pipe, or a
// spooler that ends with a non-zero status is ioDeviceWriteFault.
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

// Starts the spooler. The device's Write is one fault-seam Write; its Close
// (closing the pipe and waiting for the spooler) is one Close.
int OpenSpooler(std::unique_ptr<OutputDevice>* out);

}  // namespace sys
