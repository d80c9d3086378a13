#pragma once
// The fault seam: tests make the Nth call of one kind of file operation fail
// with a chosen DOS error or host error, so every failure path can be tested
// as root, where permission bits refuse nothing.
//
// Semantics:
// - Every File operation calls CheckFault first: Open, Read (also through
//   ReadExact and ReadAt), Write (also WriteAt), Seek, Size (counted as
//   Seek: both are positioning), Close. TextFile and the output devices go through File or call
//   CheckFault with the same kinds (opening a spooler is an Open, feeding it
//   a Write, waiting for it a Close).
// - Access is the "may this program write that file" test of MayWrite; a
//   fault there makes the file count as not writable.
// - A fault fires once, on the nth call counted from when it was armed, and
//   then disarms. The failing call counts in FaultCalls like any other.
// - Flush is the wait for a file (or a directory entry) to reach the disk;
//   Rename and Remove are those calls on directory entries (Rename also
//   covers putting a new file under a name without replacing one).
// - Mode and Owner are the permission bits and the owner set on an open
//   file's descriptor.
// - Recording: while on, every call appends (operation, path) to the
//   record, so a test can state the order of the steps it relies on. The
//   path is the one the file was opened by; a directory's flush records the
//   directory.
// - A fault armed with kKillProcess ends the process at that call with
//   SIGKILL, as a crash or a power cut would, so a test can see what such
//   an end leaves on disk.
// - A fault armed with a host error (InjectHostFault) fails the call with
//   the DOS number the file layer gives that errno for that kind of call,
//   and records the errno as the failure's cause (FailureCause.h), as a
//   real failure does; one armed with a DOS number records no cause.
// - A failing call does nothing else: no file is opened, no byte read or
//   written, the position is unchanged. A failing Close still releases the
//   descriptor, as a real failing close does.
// - TerminalWrite is each write of the screen's bytes to the terminal, a
//   kind of its own so that the file writes keep their counts. Its fault is
//   the errno the write fails with (EINTR, EAGAIN, EIO, ...), recorded as
//   no cause, or kShortWrite; it is checked with CheckTerminalWrite.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

enum class FaultOp : std::uint8_t {
  Open, Read, Write, Seek, Close, Access, Flush, Rename, Remove, Mode, Owner, TerminalWrite, Count
};

struct FaultCall {
  FaultOp Op;
  std::string Path;
  bool operator==(const FaultCall&) const = default;
};

// The error that, armed, kills the process instead of failing the call.
inline constexpr int kKillProcess = -9;
// Armed on Read: the read succeeds but its first byte comes back changed,
// as from a disk that does not hold what was written.
inline constexpr int kCorruptRead = -2;
// Armed on TerminalWrite: the write takes only the first half of its bytes
// (at least one), as a terminal that is slow to read does.
inline constexpr int kShortWrite = -3;

// From now on, the nth (1-based) call of op fails with error. One fault per
// op is armed at a time; arming again replaces it.
void InjectFault(FaultOp op, int nth, int error);
// The same with a host error (EACCES, ENOSPC, EIO, ...) as the cause.
void InjectHostFault(FaultOp op, int nth, int hostError);
// The DOS number a failure of op with the host error err gives.
int DosErrorFor(FaultOp op, int err);
// Disarms every fault, resets the counters and stops and empties the record.
void ClearFaults();
// From now on every call is recorded.
void RecordFaultCalls();
const std::vector<FaultCall>& RecordedFaultCalls();
// How many calls of op were made since the last ClearFaults.
int FaultCalls(FaultOp op);

namespace detail {

// What every call touches: the counts, and whether anything more is to be
// done (a fault armed or the record on). Kept apart from the rest so that
// the check is a count and a test when nothing is injected.
struct Counters {
  std::array<int, static_cast<std::size_t>(FaultOp::Count)> calls{};
  bool watched = false;
};
inline constinit Counters counters;

// The rest of CheckFault, for a call already counted.
int CheckWatched(FaultOp op, std::string_view path);
// Whether the armed fault of op fires at this call, already counted; the
// call is recorded first when recording. A fault that fires disarms, and
// *error is what it was armed with.
bool Fires(FaultOp op, std::string_view path, int* error);

}  // namespace detail

// Called by the file layer before each operation on path: 0, or the error
// to fail with (its cause recorded).
inline int CheckFault(FaultOp op, std::string_view path = {}) {
  ++detail::counters.calls[static_cast<std::size_t>(op)];
  return detail::counters.watched ? detail::CheckWatched(op, path) : 0;
}

// Called by the terminal writer before each write of *n bytes: 0 to write
// (*n possibly cut short), or the errno the write fails with.
int CheckTerminalWrite(std::size_t* n);

}  // namespace sys
