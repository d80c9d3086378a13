// The terminal driver on a pseudo-terminal of 80x25, in a child process:
// how many write calls each step hands to the terminal, read from the
// kernel's count of the process's writes (/proc/self/io), so that every
// write counts, the terminfo library's too; and what the terminal receives
// from descriptions compiled for the test, on a stack overflow, and when
// waiting for input fails.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/screen/TerminalDriver.h"
#include "support/TempDir.h"
#include "platform/system/Fault.h"

namespace screen {
namespace {

struct IoCount {
  long writes = 0;
  long bytes = 0;
};

IoCount ProcessWrites() {
  IoCount c;
  if (FILE* f = std::fopen("/proc/self/io", "r")) {
    char key[32];
    long value = 0;
    while (std::fscanf(f, "%31s %ld", key, &value) == 2) {
      if (std::strcmp(key, "syscw:") == 0) c.writes = value;
      if (std::strcmp(key, "wchar:") == 0) c.bytes = value;
    }
    std::fclose(f);
  }
  return c;
}

IoCount Since(const IoCount& before) {
  IoCount now = ProcessWrites();
  return {now.writes - before.writes, now.bytes - before.bytes};
}

// What the child measured, step by step.
struct Steps {
  IoCount start;       // constructing the driver
  IoCount firstFrame;  // the first Flush, a whole frame
  IoCount unchanged;   // a Flush with nothing changed
  IoCount step;        // a Flush after a roster step: cells of two rows
  IoCount failed;      // a Flush whose write fails for good
  IoCount repaint;     // the Flush after it, with nothing changed since
};

void Text(TerminalDriver& d, int x, int y, const std::string& text, std::uint8_t attr) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    Cell c{static_cast<std::uint8_t>(text[i]), attr};
    d.Put(x + static_cast<int>(i), y, &c, 1);
  }
}

Steps Measure() {
  Steps s;
  IoCount before = ProcessWrites();
  TerminalDriver d;
  s.start = Since(before);
  // A frame like the editor's: rows of text on a few backgrounds.
  for (int y = 0; y < d.Height(); ++y) {
    Text(d, 0, y, std::string(static_cast<std::size_t>(d.Width()), '\xB1'), 0x71);
    Text(d, 2, y, "Unit number " + std::to_string(y), 0x30);
    Text(d, 30, y, " Name ", 0x7E);
    Text(d, 40, y, "  Value " + std::to_string(y * 7), 0x1F);
  }
  before = ProcessWrites();
  d.Flush();
  s.firstFrame = Since(before);
  before = ProcessWrites();
  d.Flush();
  s.unchanged = Since(before);
  Text(d, 2, 9, "Unit number 9", 0x2F);
  Text(d, 2, 10, "Unit number 10", 0x30);
  Text(d, 40, 12, "  Value 1234", 0x1F);
  before = ProcessWrites();
  d.Flush();
  s.step = Since(before);
  sys::InjectFault(sys::FaultOp::TerminalWrite, 1, EIO);
  Text(d, 2, 11, "Unit number 11", 0x2F);
  before = ProcessWrites();
  d.Flush();
  s.failed = Since(before);
  before = ProcessWrites();
  d.Flush();
  s.repaint = Since(before);
  return s;
}

// What a child on a pty wrote to its terminal and to its report pipe, and
// how it ended.
struct PtyRun {
  std::string output;
  std::string report;
  int status = 0;
};

// Runs body in a child whose terminal is the slave side of a new pty of
// 80x25, of terminal type term; body gets the report pipe's descriptor.
// The parent reads both until the child has ended.
PtyRun RunOnPty(const char* term, const std::function<void(int)>& body) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1, slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) ADD_FAILURE() << "no pty";
  int report[2];
  if (pipe(report) != 0) ADD_FAILURE() << "no pipe";
  pid_t child = fork();
  if (child == 0) {
    close(master);
    close(report[0]);
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    close(slave);
    setenv("TERM", term, 1);
    body(report[1]);
    _exit(0);
  }
  close(slave);
  close(report[1]);
  PtyRun run;
  std::array<char, 4096> buf;
  auto readInto = [&buf](int fd, std::string& into) {
    const ssize_t n = read(fd, buf.data(), buf.size());
    if (n > 0) into.append(buf.data(), static_cast<std::size_t>(n));
    return n > 0;
  };
  for (;;) {
    pollfd fds[2] = {{master, POLLIN, 0}, {report[0], POLLIN, 0}};
    if (poll(fds, 2, 10000) <= 0) {
      ADD_FAILURE() << "the child hangs";
      kill(child, SIGKILL);
      break;
    }
    if (fds[0].revents != 0 && !readInto(master, run.output)) fds[0].fd = -1;
    if (fds[1].revents != 0 && !readInto(report[0], run.report)) break;
  }
  waitpid(child, &run.status, 0);
  for (pollfd rest{master, POLLIN, 0}; poll(&rest, 1, 0) > 0 && readInto(master, run.output);) {}
  close(master);
  close(report[0]);
  return run;
}

// Runs body on an xterm-256color pty and returns what it returned.
template <typename Report>
Report OnPty(Report (*body)()) {
  const PtyRun run = RunOnPty("xterm-256color", [body](int fd) {
    Report s = body();
    if (write(fd, &s, sizeof s) != static_cast<ssize_t>(sizeof s)) _exit(1);
  });
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "child status " << run.status;
  Report s{};
  if (run.report.size() == sizeof s) std::memcpy(&s, run.report.data(), sizeof s);
  else ADD_FAILURE() << "no report from the child";
  return s;
}

TEST(TerminalDriverTest, EachUpdateIsOneWriteAndAFailedOneIsRepaintedWhole) {
  Steps s = OnPty(Measure);
  // Starting draws nothing, not even a frame of blanks. (Bytes, not calls:
  // under the sanitizers their runtime makes write calls of its own while
  // the driver starts.)
  EXPECT_LT(s.start.bytes, 256);
  // The first frame, with entering the screen and the mouse modes, is one write.
  EXPECT_GT(s.firstFrame.bytes, 2000);
  EXPECT_EQ(s.firstFrame.writes, 1) << s.firstFrame.bytes << " bytes";
  EXPECT_EQ(s.unchanged.writes, 0);
  EXPECT_EQ(s.step.writes, 1);
  // The failed write reached no terminal; the next update sends every cell.
  EXPECT_EQ(s.failed.writes, 0);
  EXPECT_EQ(s.repaint.writes, 1);
  EXPECT_GT(s.repaint.bytes, s.firstFrame.bytes * 9 / 10) << "first frame " << s.firstFrame.bytes;
}

// A wait for input that fails (poll refuses more descriptors than the
// process may have) ends the event loop with an error, never spins.
struct PollOutcome {
  bool threw = false;
  char what[96] = {};
};

PollOutcome PollWithoutDescriptors() {
  PollOutcome o;
  TerminalDriver d;
  d.Flush();
  rlimit before{};
  getrlimit(RLIMIT_NOFILE, &before);
  rlimit one = before;
  one.rlim_cur = 1;
  setrlimit(RLIMIT_NOFILE, &one);
  try {
    d.Poll(200);
  } catch (const std::runtime_error& e) {
    // The limit back first: the sanitizers' checks open descriptors.
    setrlimit(RLIMIT_NOFILE, &before);
    o.threw = true;
    std::snprintf(o.what, sizeof o.what, "%s", e.what());
  }
  setrlimit(RLIMIT_NOFILE, &before);
  return o;
}

TEST(TerminalDriverTest, AWaitForInputThatFailsEndsTheLoop) {
  const PollOutcome o = OnPty(PollWithoutDescriptors);
  EXPECT_TRUE(o.threw);
  EXPECT_STREQ(o.what, "cannot wait for input from the terminal: Invalid argument");
}

// A terminal that says it is 65535 x 65535 cells is taken as 1000 x 1000,
// so that no size asks for gigabytes.
struct Size {
  int width = 0;
  int height = 0;
};

Size HugeTerminal() {
  winsize huge{};
  huge.ws_row = 65535;
  huge.ws_col = 65535;
  ioctl(STDOUT_FILENO, TIOCSWINSZ, &huge);
  TerminalDriver d;
  return {d.Width(), d.Height()};
}

TEST(TerminalDriverTest, TheSizeIsCappedAtAThousandEachWay) {
  const Size s = OnPty(HugeTerminal);
  EXPECT_EQ(s.width, 1000);
  EXPECT_EQ(s.height, 1000);
}

// Recursion that ends only at *stop (never, for -1): the stack overflows.
int Deeper(int depth, const volatile int* stop) {
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  if (depth == *stop) return frame[0];
  return Deeper(depth + 1, stop) + frame[0];
}

TEST(TerminalDriverTest, AStackOverflowStillPutsTheTerminalBack) {
  const PtyRun run = RunOnPty("xterm-256color", [](int) {
    TerminalDriver d;
    d.Flush();
    static const volatile int never = -1;
    Deeper(0, &never);
  });
  ASSERT_TRUE(WIFSIGNALED(run.status)) << "status " << run.status;
  EXPECT_EQ(WTERMSIG(run.status), SIGSEGV);
  // The screen entered, then left: the alternate screen's end is the last.
  const std::size_t entered = run.output.find("\x1B[?1049h");
  const std::size_t left = run.output.rfind("\x1B[?1049l");
  ASSERT_NE(entered, std::string::npos);
  EXPECT_TRUE(left != std::string::npos && left > entered) << "the screen was not left";
  EXPECT_NE(run.output.find("\x1B[?1034;1036r", entered), std::string::npos) << "the Alt modes stay";
}

// Entering saves xterm's eight-bit input and Alt modes and has Alt send Esc;
// leaving puts both back. Meta mode is never set, and a terminal without it
// (screen) gets none of these.
TEST(TerminalDriverTest, AltSendsEscapeWhileRunningAndTheModesArePutBack) {
  struct Case {
    const char* term;
    bool altModes;
  };
  for (const Case c : {Case{"xterm-256color", true}, Case{"screen-256color", false}}) {
    const PtyRun run = RunOnPty(c.term, [](int) {
      TerminalDriver d;
      Text(d, 0, 0, "frame", 0x1F);
      d.Flush();
    });
    const std::string& out = run.output;
    const std::size_t set = out.find("\x1B[?1034;1036s\x1B[?1036h");
    const std::size_t frame = out.find("frame");
    const std::size_t back = out.find("\x1B[?1034;1036r");
    EXPECT_EQ(out.find("\x1B[?1034h"), std::string::npos) << c.term;
    ASSERT_NE(frame, std::string::npos) << c.term;
    if (c.altModes) {
      EXPECT_TRUE(set < frame && back != std::string::npos && back > frame) << c.term;
    } else {
      EXPECT_EQ(set, std::string::npos) << c.term;
      EXPECT_EQ(back, std::string::npos) << c.term;
    }
  }
}

// The terminal descriptions of these tests, compiled into the scratch
// directory d, which the test removes; false when tic is not there.
bool CompileTerminfo(const std::string& d) {
  const std::string file = d + "/entries.src";
  FILE* f = std::fopen(file.c_str(), "w");
  if (f == nullptr) return false;
  std::fputs("xbadcup|cup with a string parameter,\n"
             "\tcup=\\E[%p1%s;%p2%sH, use=xterm-256color,\n"
             "xbadcaps|colours and moves with string parameters or too many,\n"
             "\thpa=\\E[%p1%sG, setaf=\\E[38;5;%p1%d;%p3%dm, setab=\\E[48;5;%p1%lm,\n"
             "\trep=%p1%c\\E[%p2%:-3sb, ech=\\E[%p1%p2%dX, use=xterm-256color,\n"
             "xnoxenl|margins that wrap at once,\n"
             "\txenl@, use=xterm-256color,\n"
             "xpc|colours by setf and setb only,\n"
             "\tsetaf@, setab@, setf=\\E[=%p1%dF, setb=\\E[=%p1%dG, use=xterm-256color,\n",
             f);
  std::fclose(f);
  const std::string tic = "tic -o '" + d + "' '" + file + "' 2>/dev/null";
  return std::system(tic.c_str()) == 0;
}

// What constructing the driver said, or "" when it started.
struct StartOutcome {
  char refusal[96] = {};
};

StartOutcome StartAndDraw() {
  StartOutcome o;
  try {
    TerminalDriver d;
    for (std::uint8_t a = 0x10; a < 0x20; ++a) Text(d, 0, a - 0x10, "colours", a);
    d.Flush();
  } catch (const std::runtime_error& e) {
    std::snprintf(o.refusal, sizeof o.refusal, "%s", e.what());
  }
  return o;
}

TEST(TerminalDriverTest, ACapabilityNotSafeToFormatCountsAsAbsent) {
  const test::TempDir terminfo("varnok-terminfo-");
  if (!CompileTerminfo(terminfo.Path())) GTEST_SKIP() << "tic cannot compile a terminal description here";
  setenv("TERMINFO", terminfo.Path().c_str(), 1);
  struct Case {
    const char* term;
    const char* refusal;
  };
  const Case cases[] = {{"xbadcup", "cannot drive terminal type xbadcup"}, {"xbadcaps", ""}};
  for (const Case& c : cases) {
    const PtyRun run = RunOnPty(c.term, [](int fd) {
      StartOutcome o = StartAndDraw();
      if (write(fd, &o, sizeof o) != static_cast<ssize_t>(sizeof o)) _exit(1);
    });
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << c.term << ": status " << run.status;
    StartOutcome o;
    ASSERT_EQ(run.report.size(), sizeof o) << c.term;
    std::memcpy(&o, run.report.data(), sizeof o);
    EXPECT_STREQ(o.refusal, c.refusal) << c.term;
    // The unsafe colours are absent: without them the terminal has none.
    EXPECT_EQ(run.output.find("\x1B[38;5;"), std::string::npos) << c.term;
    EXPECT_EQ(run.output.find("\x1B[48;5;"), std::string::npos) << c.term;
  }
  unsetenv("TERMINFO");
}

// A frame of dots with a mark in the last column of the first row, one in
// the screen's last cell and a yellow-on-blue cell.
void DrawMarks() {
  TerminalDriver d;
  for (int y = 0; y < d.Height(); ++y) Text(d, 0, y, std::string(static_cast<std::size_t>(d.Width()), '.'), 0x17);
  Text(d, d.Width() - 1, 0, "R", 0x17);
  Text(d, d.Width() - 1, d.Height() - 1, "L", 0x17);
  Text(d, 0, 1, "Y", 0x1E);
  d.Flush();
}

// What the description says decides: xenl (xterm-256color has it) lets the
// last cell be written, am without it does not; a terminal with only setf
// and setb gets the colours as the PC numbers them (yellow 14).
TEST(TerminalDriverTest, TheDescriptionDecidesTheLastCellAndTheColourNumbers) {
  const test::TempDir terminfo("varnok-terminfo-");
  if (!CompileTerminfo(terminfo.Path())) GTEST_SKIP() << "tic cannot compile a terminal description here";
  setenv("TERMINFO", terminfo.Path().c_str(), 1);
  struct Case {
    const char* term;
    bool lastCell;
    const char* yellow;  // the foreground's bytes for the yellow cell
  };
  const Case cases[] = {
      {"xterm-256color", true, "\x1B[93m"},
      {"xnoxenl", false, "\x1B[93m"},
      {"xpc", true, "\x1B[=14F"},
  };
  for (const Case& c : cases) {
    const PtyRun run = RunOnPty(c.term, [](int) { DrawMarks(); });
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << c.term << ": status " << run.status;
    EXPECT_NE(run.output.find('R'), std::string::npos) << c.term << ": the last column of the first row";
    EXPECT_EQ(run.output.find('L') != std::string::npos, c.lastCell) << c.term << ": the last cell";
    EXPECT_NE(run.output.find(c.yellow), std::string::npos) << c.term;
  }
  unsetenv("TERMINFO");
}

}  // namespace
}  // namespace screen
