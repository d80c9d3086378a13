#include "platform/system/Fault.h"

#include <signal.h>

#include <array>
#include <cstddef>

namespace sys {

namespace {

struct FaultState {
  std::array<int, static_cast<std::size_t>(FaultOp::Count)> calls{};
  // The call number that fails (0 = none armed) and its error.
  std::array<int, static_cast<std::size_t>(FaultOp::Count)> target{};
  std::array<int, static_cast<std::size_t>(FaultOp::Count)> error{};
  bool recording = false;
  std::vector<FaultCall> record;
};

FaultState& State() {
  static FaultState state;
  return state;
}

std::size_t Index(FaultOp op) { return static_cast<std::size_t>(op); }

}  // namespace

void InjectFault(FaultOp op, int nth, int error) {
  FaultState& s = State();
  const std::size_t i = Index(op);
  s.target[i] = nth > 0 ? s.calls[i] + nth : 0;
  s.error[i] = error;
}

void ClearFaults() { State() = FaultState{}; }

void RecordFaultCalls() { State().recording = true; }

const std::vector<FaultCall>& RecordedFaultCalls() { return State().record; }

int FaultCalls(FaultOp op) { return State().calls[Index(op)]; }

int CheckFault(FaultOp op, std::string_view path) {
  FaultState& s = State();
  const std::size_t i = Index(op);
  ++s.calls[i];
  if (s.recording) s.record.push_back({op, std::string(path)});
  if (s.target[i] == 0 || s.calls[i] != s.target[i]) return 0;
  s.target[i] = 0;
  if (s.error[i] == kKillProcess) ::raise(SIGKILL);
  return s.error[i];
}

}  // namespace sys
