#pragma once
// The fault seam: tests make the Nth call of one kind of file operation fail
// with a chosen DOS error, so every failure path can be tested as root,
// where permission bits refuse nothing.
//
// Semantics:
// - Every File operation calls CheckFault first: Open, Read (also through
//   ReadExact and ReadAt), Write (also WriteAt), Seek, Size (counted as
//   Seek: both are positioning), Close. TextFile and the output devices go through File or call
//   CheckFault with the same kinds (opening a spooler is an Open, feeding it
//   a Write, waiting for it a Close).
// - Access is the "may this program write into that directory" test that
//   ConfigFilePath makes; a fault there makes the directory count as not
//   writable.
// - A fault fires once, on the nth call counted from when it was armed, and
//   then disarms. The failing call counts in FaultCalls like any other.
// - Flush is the wait for a file (or a directory entry) to reach the disk;
//   Rename and Remove are those calls on directory entries.
// - A fault armed with kKillProcess ends the process at that call with
//   SIGKILL, as a crash or a power cut would, so a test can see what such
//   an end leaves on disk.
// - A failing call does nothing else: no file is opened, no byte read or
//   written, the position is unchanged. A failing Close still releases the
//   descriptor, as a real failing close does.
#include <cstdint>

namespace sys {

enum class FaultOp : std::uint8_t { Open, Read, Write, Seek, Close, Access, Flush, Rename, Remove, Count };

// The error that, armed, kills the process instead of failing the call.
inline constexpr int kKillProcess = -9;
// Armed on Read: the read succeeds but its first byte comes back changed,
// as from a disk that does not hold what was written.
inline constexpr int kCorruptRead = -2;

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
