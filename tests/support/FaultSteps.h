#pragma once
// The file-layer calls a piece of work makes, in order, as the fault seam
// records them: each one is also the fault (operation, nth call of it) that
// fails exactly that call, so a test can fail every step in turn and say
// which steps come before which.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Fault.h"

namespace test {

struct FaultStep {
  sys::FaultOp op;
  int nth;           // among the calls of op
  std::string path;  // the file (or directory) it was made on
};

// The calls recorded since RecordFaultCalls; the seam is cleared.
inline std::vector<FaultStep> RecordedSteps() {
  std::vector<FaultStep> steps;
  std::map<sys::FaultOp, int> seen;
  for (const sys::FaultCall& call : sys::RecordedFaultCalls())
    steps.push_back({call.Op, ++seen[call.Op], call.Path});
  sys::ClearFaults();
  return steps;
}

// Runs run with the seam recording and returns its calls.
inline std::vector<FaultStep> StepsOf(const std::function<void()>& run) {
  sys::ClearFaults();
  sys::RecordFaultCalls();
  run();
  return RecordedSteps();
}

// The index of the first step from `from` on of op on a path that ends in
// pathEnd, or steps.size().
inline std::size_t IndexOf(const std::vector<FaultStep>& steps, sys::FaultOp op, std::string_view pathEnd,
                           std::size_t from = 0) {
  for (std::size_t i = from; i < steps.size(); ++i)
    if (steps[i].op == op && std::string_view(steps[i].path).ends_with(pathEnd)) return i;
  return steps.size();
}

// The index of the last such step, or steps.size().
inline std::size_t LastIndexOf(const std::vector<FaultStep>& steps, sys::FaultOp op, std::string_view pathEnd) {
  for (std::size_t i = steps.size(); i-- > 0;)
    if (steps[i].op == op && std::string_view(steps[i].path).ends_with(pathEnd)) return i;
  return steps.size();
}

inline const char* OpName(sys::FaultOp op) {
  switch (op) {
    case sys::FaultOp::Open: return "open";
    case sys::FaultOp::Read: return "read";
    case sys::FaultOp::Write: return "write";
    case sys::FaultOp::Seek: return "seek";
    case sys::FaultOp::Flush: return "flush";
    case sys::FaultOp::Rename: return "rename";
    case sys::FaultOp::Remove: return "remove";
    case sys::FaultOp::Mode: return "mode";
    case sys::FaultOp::Owner: return "owner";
    case sys::FaultOp::Access: return "access";
    default: return "close";
  }
}

}  // namespace test
