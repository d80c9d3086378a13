/*
 * Each function runs a program once on a fresh PtyProcess and returns what it measured in a Run.
 * ok is set only by the final WaitExit, so leaving early after a failed wait returns ok false, and
 * the PtyProcess destructor then kills the child. Counters of a live process are read before its
 * end is asked for.
 */
#include "Cases.h"

#include <sys/wait.h>

#include "PtyProcess.h"

namespace procbench {
namespace {

constexpr std::string_view kDown = "\x1b[B";
constexpr std::string_view kUp = "\x1b[A";
constexpr std::string_view kAltX = "\x1bx";

}  // namespace

Run StartToFrame(const std::vector<std::string>& argv, const std::string& dir, std::string_view marker,
                 std::string_view endKeys) {
  Run run;
  PtyProcess p(argv, dir);
  if (!p.WaitFor(marker)) return run;
  // Taken before the end keys go out, so wall stops at the marker while cpu runs to the exit.
  run.wall = NowSeconds() - p.started();
  if (endKeys.empty()) p.Terminate();
  else p.Type(endKeys);
  int status = 0;
  run.ok = p.WaitExit(&run.cpu, &status);
  return run;
}

Run StartToEnd(const std::vector<std::string>& argv, const std::string& dir, int exitStatus,
               const std::string& stdoutPath) {
  Run run;
  PtyProcess p(argv, dir, stdoutPath);
  int status = 0;
  run.ok = p.WaitExit(&run.cpu, &status) && WIFEXITED(status) && WEXITSTATUS(status) == exitStatus;
  run.wall = NowSeconds() - p.started();
  return run;
}

Run RosterKeys(const std::string& varnok, const std::string& dir, int keys) {
  Run run;
  PtyProcess p({varnok, "3"}, dir);
  if (!p.WaitFor(kVarnokFrameDone)) return run;
  p.Settle(0.05);
  const double cpu = p.CpuSeconds();
  const PtyProcess::Written before = p.WriteCounts();
  run.frameBytes = static_cast<double>(before.bytes);
  for (int i = 0; i < keys; ++i) {
    p.Type(i % 2 == 0 ? kDown : kUp);
    if (!p.WaitOutput()) return run;
    p.Settle(0.002);  // the rest of the step, should it come in pieces
  }
  // Read before Alt-X, so the work of closing down is not spread over the keys.
  run.cpu = (p.CpuSeconds() - cpu) / keys;
  const PtyProcess::Written after = p.WriteCounts();
  run.writesPerKey = static_cast<double>(after.calls - before.calls) / keys;
  run.bytesPerKey = static_cast<double>(after.bytes - before.bytes) / keys;
  p.Type(kAltX);
  double total = 0;
  int status = 0;
  run.ok = p.WaitExit(&total, &status);
  return run;
}

}  // namespace procbench
