// The print spooler: stand-in lp and lpr scripts on a search path of their
// own take the report on their input; a failure says why; one that hangs is
// ended, with its process group, at the time limit or on a quit request.
#include "platform/system/Spooler.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/screen/TerminalSignals.h"
#include "platform/system/Fault.h"
#include "platform/system/OutputWait.h"
#include "platform/system/TextFile.h"
#include "support/ProcessEnded.h"
#include "support/TempDir.h"

namespace sys {
namespace {

using std::chrono::milliseconds;

struct Printed {
  int error;
  std::string cause;
};

class SpoolerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearFaults();
    SetSpoolerSearchPath(dir_.MakeDir("bin"));
  }
  void TearDown() override {
    SetSpoolerSearchPath(std::nullopt);
    SetOutputTimeLimit(milliseconds(0));
    SetQuitWatch(-1, nullptr);
    ClearFaults();
  }
  void Fake(const std::string& name, const std::string& body) {
    const std::string p = dir_.Write("bin/" + name, "#!/bin/sh\n" + body + "\n");
    ::chmod(p.c_str(), 0755);
  }
  Printed Print(const std::string& text) {
    std::unique_ptr<OutputDevice> out;
    std::string cause;
    if (const int error = OpenOutput("PRN", &out, &cause)) return {error, cause};
    const int written = out->Write(text);
    const int closed = out->Close();
    return {written ? written : closed, out->Cause()};
  }
  // A stand-in body that starts a long sleep in its process group, notes the
  // sleep's process id, and waits for it.
  std::string Sleeper(const std::string& before = "") {
    return before + "sleep 30 & echo $! > " + dir_ / "sleeper" + "; wait";
  }
  // Whether the sleeper has ended.
  bool SleeperEnded() { return test::ProcessEndedSoon(dir_ / "sleeper"); }
  // Ends the sleeper should a test have left it running.
  void EndSleeper() {
    const std::string pid = test::TempDir::Read(dir_ / "sleeper");
    if (!pid.empty()) ::kill(std::stoi(pid), SIGKILL);
  }
  test::TempDir dir_;
};

TEST_F(SpoolerTest, ReportReachesLpThroughItsInput) {
  Fake("lp", "echo request id is 1; /bin/cat > " + dir_ / "printed");
  Fake("lpr", "exit 1");
  EXPECT_EQ(FindSpooler(), dir_ / "bin/lp");
  const Printed p = Print("Turn 3 of 20\r\n\f");
  EXPECT_EQ(p.error, ioOK);
  EXPECT_EQ(p.cause, "");
  EXPECT_EQ(test::TempDir::Read(dir_ / "printed"), "Turn 3 of 20\r\n\f");
}

TEST_F(SpoolerTest, LprWhenThereIsNoLp) {
  Fake("lpr", "/bin/cat > " + dir_ / "printed");
  EXPECT_EQ(Print("x").error, ioOK);
  EXPECT_EQ(test::TempDir::Read(dir_ / "printed"), "x");
}

TEST_F(SpoolerTest, ErrorOutputIsReadWhileItRuns) {
  // A spooler that writes a megabyte there before it reads: were nobody
  // reading, it would block on its error output for ever.
  SetOutputTimeLimit(milliseconds(10000));
  Fake("lp", "head -c 1048576 /dev/zero | tr '\\0' x >&2; /bin/cat > " + dir_ / "printed");
  const Printed p = Print(std::string(200000, 'r'));
  EXPECT_EQ(p.error, ioOK) << p.cause;
  EXPECT_EQ(test::TempDir::Read(dir_ / "printed"), std::string(200000, 'r'));
}

TEST_F(SpoolerTest, FailuresSayWhy) {
  struct Case {
    const char* body;  // empty: no spooler at all
    std::size_t bytes;
    std::string cause;
  } const cases[] = {
      {"", 10, "Neither lp nor lpr was found on PATH."},
      {"/bin/cat > /dev/null; echo 'lp: no default destination' >&2; exit 1", 10,
       "lp exited with status 1: lp: no default destination"},
      {"/bin/cat > /dev/null; exit 2", 10, "lp exited with status 2."},
      // Goes away without reading: a broken pipe, not SIGPIPE.
      {"exit 0", 1 << 20, "lp ended before it took the whole report."},
      {"echo 'lp: killed' >&2; kill -9 $$", 10, "lp was ended by signal 9 (Killed): lp: killed"},
      // The first line that is not empty, its control bytes made harmless.
      {"printf '\\n\\r\\n\\033]0;title\\007 bad\\r\\nsecond\\n' >&2; exit 3", 10, "lp exited with status 3: ?]0;title? bad"},
      {"printf '%0100d\\n' 0 >&2; exit 4", 10, "lp exited with status 4: " + std::string(60, '0')},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir_ / "bin/lp");
    if (*c.body) Fake("lp", c.body);
    const Printed p = Print(std::string(c.bytes, 'x'));
    EXPECT_EQ(p.error, ioDeviceWriteFault) << c.body;
    EXPECT_EQ(p.cause, c.cause) << c.body;
  }
}

TEST_F(SpoolerTest, OneThatHangsIsEndedWithItsProcessGroupAtTheLimit) {
  SetOutputTimeLimit(milliseconds(200));
  struct Case {
    const char* what;
    std::string body;
    std::size_t bytes;
  } const cases[] = {
      {"never reads, a report its pipe cannot hold", Sleeper(), 1 << 20},
      {"never reads, a short report", Sleeper(), 10},
      {"reads the report, then hangs", Sleeper("/bin/cat > /dev/null; "), 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir_ / "sleeper");
    Fake("lp", c.body);
    const Printed p = Print(std::string(c.bytes, 'x'));
    EXPECT_EQ(p.error, ioDeviceWriteFault);
    EXPECT_EQ(p.cause, "lp did not finish within 0.2 seconds.");
    EXPECT_TRUE(SleeperEnded());
  }
}

// Whether the signal behind a byte in the wake-up pipe asked to quit.
std::atomic<bool> g_quit = false;

TEST_F(SpoolerTest, AQuitRequestEndsItAndOtherSignalsAreWaitedThrough) {
  int wake[2];
  ASSERT_EQ(::pipe2(wake, O_NONBLOCK), 0);
  SetQuitWatch(wake[0], [] { return g_quit.load(); });

  g_quit = false;
  ASSERT_EQ(::write(wake[1], "!", 1), 1);
  Fake("lp", "sleep 0.2; /bin/cat > " + dir_ / "printed");
  EXPECT_EQ(Print("x").error, ioOK);
  EXPECT_EQ(test::TempDir::Read(dir_ / "printed"), "x");

  // The quit comes as a signal would, once the spooler runs.
  Fake("lp", Sleeper());
  std::thread signal([&] {
    while (!std::filesystem::exists(dir_ / "sleeper")) std::this_thread::sleep_for(milliseconds(5));
    g_quit = true;
    (void)!::write(wake[1], "!", 1);
  });
  const Printed p = Print("x");
  signal.join();
  EXPECT_EQ(p.error, ioDeviceWriteFault);
  EXPECT_EQ(p.cause, "");
  EXPECT_TRUE(SleeperEnded());
  g_quit = false;
  ::close(wake[0]);
  ::close(wake[1]);
}

// A notice that notes what it is shown, and cancels at its first look.
class CancellingNotice final : public WaitNotice {
 public:
  void Show(const std::string& what) override {
    shown = what;
    shownAt = OutputClock::now();
  }
  bool Cancelled() override { return true; }
  void Hide() override { ++hidden; }
  std::string shown;
  OutputClock::time_point shownAt{};
  int hidden = 0;
};

TEST_F(SpoolerTest, AWaitThatLastsIsShownAndCancellingEndsTheGroup) {
  CancellingNotice notice;
  SetWaitNotice(&notice);
  Fake("lp", "/bin/cat > /dev/null");
  EXPECT_EQ(Print("x").error, ioOK);
  EXPECT_EQ(notice.shown, "");

  Fake("lp", Sleeper());
  const auto began = OutputClock::now();
  const Printed p = Print("x");
  EXPECT_EQ(p.error, ioDeviceWriteFault);
  EXPECT_EQ(p.cause, "Printing was cancelled.");
  EXPECT_EQ(notice.shown, "lp");
  EXPECT_GE(notice.shownAt - began, kNoticeAfter);
  EXPECT_EQ(notice.hidden, 1);
  EXPECT_TRUE(SleeperEnded());
  SetWaitNotice(nullptr);
}

// A signal that ends the program while the spooler runs ends the spooler's
// process group too: the terminal's handlers of those signals see to it.
TEST_F(SpoolerTest, ASignalThatEndsTheProgramEndsTheSpoolersGroup) {
  for (const int sig : {SIGQUIT, SIGUSR1, SIGRTMIN}) {
    SCOPED_TRACE(sig);
    std::filesystem::remove(dir_ / "sleeper");
    Fake("lp", Sleeper());
    // A child of its own, not a death test: a spooler left running would
    // hold the death test's pipe open for as long as it lives.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      screen::SetLeaveBytes("");
      screen::InstallSignalHandlers();
      std::unique_ptr<OutputDevice> out;
      std::string cause;
      if (OpenOutput("PRN", &out, &cause) != ioOK) std::_Exit(1);
      while (!std::filesystem::exists(dir_ / "sleeper")) std::this_thread::sleep_for(milliseconds(5));
      ::raise(sig);
      std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    EXPECT_TRUE(SleeperEnded());
    EndSleeper();
  }
}

TEST_F(SpoolerTest, FaultSeamCountsSpoolerOpenWriteAndClose) {
  Fake("lp", "/bin/cat > /dev/null");
  for (const FaultOp op : {FaultOp::Open, FaultOp::Write, FaultOp::Close}) {
    ClearFaults();
    InjectFault(op, 1, 42);
    EXPECT_EQ(Print("x").error, 42) << static_cast<int>(op);
  }
}

}  // namespace
}  // namespace sys
