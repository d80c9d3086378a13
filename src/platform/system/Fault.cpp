/*
 * Counts calls per operation and makes a chosen one fail. Arming stores an absolute call number in
 * the state; each check raises the count, and only while counters.watched is set does it go on to
 * Fires, which records the call if asked and compares the numbers. CheckWatched turns a hit into a
 * returned error, a recorded cause or a killed process, while CheckTerminalWrite hands back the
 * bare errno.
 */
#include "platform/system/Fault.h"

#include <signal.h>

#include <array>
#include <cstddef>

#include "platform/system/ErrorMap.h"
#include "platform/system/FailureCause.h"
#include "platform/system/File.h"

namespace sys {

namespace {

// The counts are detail::counters.
struct FaultState {
  // The call number that fails (0 = none armed) and its error.
  std::array<int, static_cast<std::size_t>(FaultOp::Count)> target{};
  std::array<int, static_cast<std::size_t>(FaultOp::Count)> error{};
  bool recording = false;
  std::vector<FaultCall> record;
  std::array<bool, static_cast<std::size_t>(FaultOp::Count)> host{};
};

FaultState& State() {
  static FaultState state;
  return state;
}

std::size_t Index(FaultOp op) { return static_cast<std::size_t>(op); }

int& Calls(FaultOp op) { return detail::counters.calls[Index(op)]; }

// Whether a call needs more than its count.
void UpdateWatched() {
  const FaultState& s = State();
  bool armed = false;
  for (const int t : s.target) armed = armed || t != 0;
  // Needed after arming a fault or starting the record: while watched is false the checks skip
  // Fires, and an armed fault would never fire.
  detail::counters.watched = armed || s.recording;
}

}  // namespace

void InjectFault(FaultOp op, int nth, int error) {
  FaultState& s = State();
  const std::size_t i = Index(op);
  // Counted from the calls already made: after 4 calls, nth 2 sets the target to 6. Zero or less
  // disarms.
  s.target[i] = nth > 0 ? Calls(op) + nth : 0;
  s.error[i] = error;
  s.host[i] = false;
  UpdateWatched();
}

void InjectHostFault(FaultOp op, int nth, int hostError) {
  InjectFault(op, nth, hostError);
  // Set after InjectFault, which clears it.
  State().host[Index(op)] = true;
}

int DosErrorFor(FaultOp op, int err) {
  switch (op) {
    case FaultOp::Read:
    case FaultOp::Seek: return ioReadError;
    case FaultOp::Write:
    case FaultOp::Close:
    case FaultOp::Flush: return ioWriteError;
    default: return PathErrorNumber(err, "");
  }
}

void ClearFaults() {
  State() = FaultState{};
  detail::counters = detail::Counters{};
}

void RecordFaultCalls() {
  State().recording = true;
  UpdateWatched();
}

const std::vector<FaultCall>& RecordedFaultCalls() { return State().record; }

int FaultCalls(FaultOp op) { return Calls(op); }

namespace detail {

bool Fires(FaultOp op, std::string_view path, int* error) {
  FaultState& s = State();
  const std::size_t i = Index(op);
  if (s.recording) s.record.push_back({op, std::string(path)});
  if (s.target[i] == 0 || Calls(op) != s.target[i]) return false;
  // Only the target is cleared; host stays as it was, because CheckWatched reads it after this
  // returns.
  s.target[i] = 0;
  UpdateWatched();
  *error = s.error[i];
  return true;
}

int CheckWatched(FaultOp op, std::string_view path) {
  int error = 0;
  if (!Fires(op, path, &error)) return 0;
  if (error == kKillProcess) ::raise(SIGKILL);
  if (State().host[Index(op)]) return Fail(DosErrorFor(op, error), error);
  // A corrupted read is no failure; it leaves the cause alone.
  return error == kCorruptRead ? kCorruptRead : Fail(error, 0);
}

}  // namespace detail

int CheckTerminalWrite(std::size_t* n) {
  ++Calls(FaultOp::TerminalWrite);
  int error = 0;
  if (!detail::counters.watched || !detail::Fires(FaultOp::TerminalWrite, {}, &error)) return 0;
  // A short write rounds up: 5 bytes become 3, and 1 stays 1, so the write still moves forward.
  if (error != kShortWrite) return error;
  *n = (*n + 1) / 2;
  return 0;
}

}  // namespace sys
