// The terminal write on a pipe, with the terminal write's faults: every byte
// arrives once through a short write, an interrupted one and one that would
// block; a failure, or a terminal that takes nothing, fails the whole.
#include "platform/screen/TerminalWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/system/Fault.h"

namespace screen {
namespace {

struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() { EXPECT_EQ(pipe(fds), 0); }
  ~Pipe() {
    for (int fd : fds) close(fd);
  }
  std::string Drain() const {
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
    return got;
  }
};

TEST(TerminalWriteTest, EveryByteArrivesOnceWhateverTheWriteReturns) {
  struct Case {
    const char* name;
    int fault;  // armed on the first terminal write
    bool written;
    int writes;  // terminal writes made, the failing one included
  };
  const Case cases[] = {
      {"no fault", 0, true, 1},
      {"a short write", sys::kShortWrite, true, 2},
      {"interrupted once", EINTR, true, 2},
      {"would block, then takes it", EAGAIN, true, 2},
      {"failed for good", EIO, false, 1},
  };
  const std::string bytes = "\x1B[1;1Hhello, terminal";
  for (const Case& c : cases) {
    Pipe p;
    sys::ClearFaults();
    if (c.fault != 0) sys::InjectFault(sys::FaultOp::TerminalWrite, 1, c.fault);
    EXPECT_EQ(WriteToTerminal(p.fds[1], bytes), c.written) << c.name;
    EXPECT_EQ(p.Drain(), c.written ? bytes : "") << c.name;
    EXPECT_EQ(sys::FaultCalls(sys::FaultOp::TerminalWrite), c.writes) << c.name;
    EXPECT_EQ(sys::FaultCalls(sys::FaultOp::Write), 0) << c.name << ": counted as a file write";
  }
  sys::ClearFaults();
}

TEST(TerminalWriteTest, ATerminalThatTakesNothingFailsTheWrite) {
  Pipe p;
  fcntl(p.fds[1], F_SETFL, O_NONBLOCK);
  const std::string chunk(1 << 16, 'x');
  while (write(p.fds[1], chunk.data(), chunk.size()) > 0) {}  // full, and never read
  EXPECT_FALSE(WriteToTerminal(p.fds[1], "more", 50));
}

}  // namespace
}  // namespace screen
