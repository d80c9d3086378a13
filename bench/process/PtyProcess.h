#pragma once
// One program run on a new pseudo-terminal of 80x25, TERM=xterm-256color,
// as a user's terminal would run it: what it writes is read and kept, keys
// are typed into it, and its end gives its CPU time.
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace procbench {

double NowSeconds();  // a monotonic clock

class PtyProcess {
 public:
  // Starts argv[0] (a path) with argv in dir; its standard output goes to
  // the file stdoutPath instead of the terminal when one is named, as a
  // script's redirection would send it.
  PtyProcess(const std::vector<std::string>& argv, const std::string& dir, const std::string& stdoutPath = "");
  ~PtyProcess();
  PtyProcess(const PtyProcess&) = delete;
  PtyProcess& operator=(const PtyProcess&) = delete;

  // Reads until `marker` has appeared in the output since the last call
  // (true), or timeoutSeconds pass (false).
  bool WaitFor(std::string_view marker, double timeoutSeconds = 20);
  // Reads until nothing more arrives for quietSeconds.
  void Settle(double quietSeconds);
  void Type(std::string_view keys);
  // Reads until some output arrives (true) or timeoutSeconds pass.
  bool WaitOutput(double timeoutSeconds = 20);
  void Terminate();  // SIGTERM
  // The write calls the program has made so far and the bytes they wrote,
  // and the CPU seconds it has used (the kernel's counts).
  struct Written {
    long calls = -1;
    long bytes = -1;
  };
  Written WriteCounts() const;
  double CpuSeconds() const;
  // Waits for the end: the exit status, and the CPU seconds (user and
  // system) it used. False if it did not end within timeoutSeconds (it is
  // then killed).
  bool WaitExit(double* cpuSeconds, int* status, double timeoutSeconds = 20);

  double started() const { return started_; }

 private:
  bool ReadSome(double timeoutSeconds);

  pid_t pid_ = -1;
  int master_ = -1;
  double started_ = 0;
  std::string output_;  // since the last WaitFor
};

}  // namespace procbench
