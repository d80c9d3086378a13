#pragma once
// The fault seam: tests make the Nth call of one kind of file operation fail
// with a chosen DOS error, so every failure path can be tested as root,
// where permission bits refuse nothing.
#include <cstdint>

namespace sys {

enum class FaultOp : std::uint8_t { Open, Read, Write, Seek, Close, Count };

// From now on, the nth (1-based) call of op fails with error. One fault per
// op is armed at a time; arming again replaces it.
void InjectFault(FaultOp op, int nth, int error);
// Disarms every fault and resets the counters.
void ClearFaults();
// How many calls of op were made since the last ClearFaults.
int FaultCalls(FaultOp op);
// Called by the file layer before each operation: 0, or the error to fail with.
int CheckFault(FaultOp op);

}  // namespace sys
