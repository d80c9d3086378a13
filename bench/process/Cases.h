#pragma once
// The measured cases: each is one run of a program on a new pty.
#include <string>
#include <string_view>
#include <vector>

namespace procbench {

// What Varnok writes right after its first complete frame: mouse reports on.
inline constexpr std::string_view kVarnokFrameDone = "\x1b[?1006h";

struct Run {
  double wall = 0;  // start to the frame (or to the end, for a program that draws nothing)
  double cpu = 0;   // the whole run
  double writesPerKey = 0;
  double bytesPerKey = 0;   // written to the terminal
  double frameBytes = 0;    // from the start to the first frame
  bool ok = false;
};

// Starts argv in dir, waits for marker, then types endKeys (SIGTERM when
// empty) and waits for the end.
Run StartToFrame(const std::vector<std::string>& argv, const std::string& dir, std::string_view marker,
                 std::string_view endKeys);
// A program that draws nothing: start to end, which must be with exitStatus;
// its standard output to the file stdoutPath when one is named.
Run StartToEnd(const std::vector<std::string>& argv, const std::string& dir, int exitStatus = 0,
               const std::string& stdoutPath = "");
// `varnok 3` in dir: Down and Up, `keys` in all, each awaited on the
// screen; the CPU, the write calls and the bytes per key, start-up excluded,
// and the bytes of the first frame.
Run RosterKeys(const std::string& varnok, const std::string& dir, int keys);

}  // namespace procbench
