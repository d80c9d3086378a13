/*
 * Pushes a byte string through a descriptor in a loop, dropping from the front what each write
 * took. When the terminal is full, the loop sleeps in poll and then tries again, until a stall
 * deadline passes.
 */
#include "platform/screen/TerminalWrite.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/system/Fault.h"

namespace screen {
namespace {

using Clock = std::chrono::steady_clock;

// Waits until fd takes bytes again or the stall's deadline has passed.
bool WaitWritable(int fd, Clock::time_point deadline) {
  for (;;) {
    // Rounds down, so less than one millisecond left counts as expired, and poll never gets a
    // negative, endless timeout.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd, POLLOUT, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left));
    if (ready > 0) return (p.revents & POLLOUT) != 0;
    if (ready < 0 && errno != EINTR) return false;
  }
}

}  // namespace

bool WriteToTerminal(int fd, std::string_view bytes, int stallMs) {
  const auto stall = std::chrono::milliseconds(stallMs);
  auto deadline = Clock::now() + stall;
  while (!bytes.empty()) {
    std::size_t n = bytes.size();
    ssize_t done;
    if (const int fault = sys::CheckTerminalWrite(&n)) {
      errno = fault;
      done = -1;
    } else {
      done = ::write(fd, bytes.data(), n);
    }
    if (done > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(done));
      // Progress renews the deadline: stallMs bounds each silence, not the whole transfer.
      deadline = Clock::now() + stall;
      continue;
    }
    if (done < 0 && errno == EINTR) continue;
    if (done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitWritable(fd, deadline)) continue;
    return false;
  }
  return true;
}

}  // namespace screen
