#include "platform/system/Spooler.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <utility>

#include "platform/system/Fault.h"
#include "platform/system/File.h"
#include "platform/system/OutputWait.h"
#include "platform/system/Paths.h"
#include "platform/system/SearchPath.h"
#include "platform/system/TerminalText.h"
#include "platform/system/TextFile.h"

extern char** environ;

namespace sys {

namespace {

// How often a wait for the spooler's end looks whether it has ended.
constexpr std::chrono::milliseconds kExitCheck{10};
// How long a spooler that is being ended has after SIGTERM before SIGKILL.
constexpr std::chrono::milliseconds kGrace{500};
// The most of its first error line that a message shows.
constexpr std::size_t kErrorLineLimit = 60;

// The spooler that runs, whose process group a fatal signal ends too; 0
// while none does.
std::atomic<pid_t> g_running{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

std::optional<std::string>& SearchPathOverride() {
  static std::optional<std::string> path;
  return path;
}

// Writing to a spooler that has gone away raises SIGPIPE, which would end
// the program; it is blocked around the write and a pending one consumed.
class SigPipeBlock {
 public:
  SigPipeBlock() {
    sigemptyset(&set_);
    sigaddset(&set_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set_, &old_);
    sigset_t pending;
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
  }
  ~SigPipeBlock() {
    if (broken_ && !wasPending_) {
      const timespec zero{};
      while (sigtimedwait(&set_, nullptr, &zero) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  SigPipeBlock(const SigPipeBlock&) = delete;
  SigPipeBlock& operator=(const SigPipeBlock&) = delete;
  void Broken() { broken_ = true; }

 private:
  sigset_t set_{};
  sigset_t old_{};
  bool wasPending_ = false;
  bool broken_ = false;
};

class SpoolerOutput final : public OutputDevice {
 public:
  SpoolerOutput(std::string name, pid_t pid, int input, int errors)
      : name_(std::move(name)),
        pid_(pid),
        input_(input),
        errors_(errors),
        deadline_(OutputClock::now() + OutputTimeLimit()),
        waiter_(name_) {
    g_running = pid;
  }
  ~SpoolerOutput() override { Finish(); }
  SpoolerOutput(const SpoolerOutput&) = delete;
  SpoolerOutput& operator=(const SpoolerOutput&) = delete;

  int Write(std::string_view text) override {
    if (const int fault = CheckFault(FaultOp::Write)) return fault;
    if (input_ < 0) return ioDeviceWriteFault;
    SigPipeBlock block;
    while (!text.empty()) {
      const ssize_t w = ::write(input_, text.data(), text.size());
      if (w > 0) {
        text.remove_prefix(static_cast<std::size_t>(w));
        continue;
      }
      if (w < 0 && errno == EINTR) continue;
      if (w < 0 && errno == EAGAIN) {
        // The pipe is full: wait for room, reading what it says meanwhile.
        pollfd fds[] = {{input_, POLLOUT, 0}, {errors_, POLLIN, 0}};
        const WaitEnd end = waiter_.Wait(fds, deadline_);
        if (end != WaitEnd::Ready) {
          End(end);
          return ioDeviceWriteFault;
        }
        if (fds[1].revents != 0) ReadErrors();
        continue;
      }
      if (errno == EPIPE) block.Broken();
      notTaken_ = true;
      return ioDeviceWriteFault;
    }
    return ioOK;
  }

  int Close() override {
    const int fault = CheckFault(FaultOp::Close);
    const bool printed = Finish();
    if (fault) return fault;
    return printed ? ioOK : ioDeviceWriteFault;
  }

  std::string Cause() const override {
    if (stopped_ == WaitEnd::TimedOut) return name_ + " did not finish within " + OutputTimeLimitText() + ".";
    if (stopped_ == WaitEnd::Cancelled) return "Printing was cancelled.";
    // Asked to quit: the program ends at once, nobody reads a cause.
    if (stopped_ == WaitEnd::Quit) return "";
    return StatusCause();
  }

 private:
  // Closes the pipe so the spooler sees the end, and waits for it within the
  // time limit; true when it took the whole report and ended with status 0.
  bool Finish() {
    if (input_ >= 0) ::close(std::exchange(input_, -1));
    if (!ended_) {
      const WaitEnd end = AwaitExit();
      if (end != WaitEnd::Ready) End(end);
    }
    ReadErrors();
    if (errors_ >= 0) ::close(std::exchange(errors_, -1));
    waiter_.Done();
    return stopped_ == WaitEnd::Ready && StatusCause().empty();
  }

  // Waits until the spooler has ended (Ready), reading its error output.
  WaitEnd AwaitExit() {
    while (!Reaped(WNOHANG)) {
      pollfd fds[] = {{errors_, POLLIN, 0}};
      const WaitEnd end = waiter_.Wait(fds, std::min(deadline_, OutputClock::now() + kExitCheck));
      if (end == WaitEnd::Quit || end == WaitEnd::Cancelled) return end;
      if (end == WaitEnd::TimedOut && OutputClock::now() >= deadline_) return end;
      if (fds[0].revents != 0) ReadErrors();
    }
    return WaitEnd::Ready;
  }

  // Ends the spooler's whole process group, for why (the time limit, a
  // quit request or the user's Cancel): SIGTERM, a moment to leave, then SIGKILL for what is
  // left. The spooler is reaped only after that, so its process group's
  // number cannot have gone to another meanwhile.
  void End(WaitEnd why) {
    if (input_ >= 0) ::close(std::exchange(input_, -1));
    if (!ended_) {
      ::kill(-pid_, SIGTERM);
      const auto until = OutputClock::now() + kGrace;
      siginfo_t info{};
      while (OutputClock::now() < until) {
        info.si_pid = 0;
        if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0)
          break;
        std::this_thread::sleep_for(kExitCheck);
      }
      ::kill(-pid_, SIGKILL);
      Reaped(0);
    }
    stopped_ = why;
  }

  // The spooler is no longer one that a fatal signal ends before it is
  // reaped, so that its group's number is never signalled once free.
  bool Reaped(int options) {
    if (ended_) return true;
    siginfo_t info{};
    const bool exited = ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT | options) == 0 &&
                        info.si_pid == pid_;
    if (exited) g_running = 0;
    pid_t r;
    do {
      r = ::waitpid(pid_, &status_, options);
    } while (r < 0 && errno == EINTR);
    ended_ = r == pid_ || (r < 0 && errno == ECHILD);
    return ended_;
  }

  // Keeps the first line that is not empty; reads and drops the rest.
  void ReadErrors() {
    char buffer[4096];
    while (errors_ >= 0) {
      const ssize_t n = ::read(errors_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return;  // nothing more for now
      if (n == 0) {
        ::close(std::exchange(errors_, -1));
        return;
      }
      for (ssize_t i = 0; i < n && !lineDone_; ++i) {
        const char c = buffer[i];
        if (c == '\n' || c == '\r') {
          lineDone_ = !line_.empty();
        } else if (line_.size() < kErrorLineLimit) {
          line_ += c;
        }
      }
    }
  }

  // Why the spooler failed, from how it ended; "" when it printed.
  std::string StatusCause() const {
    const std::string said = line_.empty() ? "." : ": " + TerminalText(line_);
    if (WIFEXITED(status_) && WEXITSTATUS(status_) != 0)
      return name_ + " exited with status " + std::to_string(WEXITSTATUS(status_)) + said;
    if (WIFSIGNALED(status_)) {
      const int sig = WTERMSIG(status_);
      return name_ + " was ended by signal " + std::to_string(sig) + " (" + ::strsignal(sig) + ")" + said;
    }
    if (notTaken_) return name_ + " ended before it took the whole report" + said;
    return "";
  }

  std::string name_;
  pid_t pid_;
  int input_;
  int errors_;
  OutputClock::time_point deadline_;
  bool ended_ = false;
  int status_ = 0;
  bool notTaken_ = false;
  bool lineDone_ = false;
  std::string line_;
  // How a wait that ended the spooler ended; Ready while none did.
  WaitEnd stopped_ = WaitEnd::Ready;
  OutputWaiter waiter_;
};

// Starts program (as name) in a process group of its own, reading input, its
// output discarded and its error output to errors.
int Spawn(const std::string& program, const std::string& name, int input, int errors, pid_t* pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errors, 2);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // The spooler starts with no blocked signals and default dispositions for
  // the ones a terminal program may have ignored.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (const int sig : {SIGPIPE, SIGXFSZ, SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD})
    sigaddset(&defaults, sig);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  // Its own process group, so that it and whatever it starts can be ended
  // together.
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  char* argv[] = {const_cast<char*>(name.c_str()), nullptr};
  const int error = posix_spawn(pid, program.c_str(), &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

}  // namespace

void EndSpoolerOnSignal() {
  const pid_t pid = g_running.exchange(0);
  if (pid <= 0) return;
  ::kill(-pid, SIGTERM);
  // A moment to leave, as a cancelled spooler gets; then what is left goes.
  // Not reaped (WNOWAIT), as End does, so the group's number stays the
  // spooler's until its SIGKILL.
  for (int i = 0; i < kGrace / kExitCheck; ++i) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0) break;
    ::poll(nullptr, 0, static_cast<int>(kExitCheck.count()));
  }
  ::kill(-pid, SIGKILL);
}

void SetSpoolerSearchPath(std::optional<std::string> searchPath) { SearchPathOverride() = std::move(searchPath); }

std::string FindSpooler() {
  std::string searchPath;
  if (SearchPathOverride()) {
    searchPath = *SearchPathOverride();
  } else if (const char* env = std::getenv("PATH")) {
    searchPath = env;
  }
  std::string found = FindExecutable("lp", searchPath);
  if (found.empty()) found = FindExecutable("lpr", searchPath);
  return found;
}

int OpenSpooler(std::unique_ptr<OutputDevice>* out, std::string* cause) {
  out->reset();
  const std::string program = FindSpooler();
  if (program.empty()) {
    *cause = "Neither lp nor lpr was found on PATH.";
    return ioDeviceWriteFault;
  }
  const PathParts parts = FSplit(program);
  const std::string name = parts.name + parts.ext;
  int in[2] = {-1, -1};
  int err[2] = {-1, -1};
  pid_t pid = 0;
  int error = ::pipe2(in, O_CLOEXEC) == 0 && ::pipe2(err, O_CLOEXEC) == 0 ? 0 : errno;
  if (error == 0) error = Spawn(program, name, in[0], err[1], &pid);
  for (const int fd : {in[0], err[1]})
    if (fd >= 0) ::close(fd);
  if (error != 0) {
    for (const int fd : {in[1], err[0]})
      if (fd >= 0) ::close(fd);
    *cause = name + " could not be started: " + std::strerror(error) + ".";
    return ioDeviceWriteFault;
  }
  // Our ends of both pipes never block: every wait on them is bounded.
  ::fcntl(in[1], F_SETFL, O_NONBLOCK);
  ::fcntl(err[0], F_SETFL, O_NONBLOCK);
  *out = std::make_unique<SpoolerOutput>(name, pid, in[1], err[0]);
  return ioOK;
}

}  // namespace sys
