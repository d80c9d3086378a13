#include "platform/system/Spooler.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "platform/system/Fault.h"
#include "platform/system/File.h"
#include "platform/system/SearchPath.h"
#include "platform/system/TextFile.h"

extern char** environ;

namespace sys {

namespace {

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
  SpoolerOutput(pid_t pid, int fd) : pid_(pid), fd_(fd) {}
  ~SpoolerOutput() override { Finish(); }
  SpoolerOutput(const SpoolerOutput&) = delete;
  SpoolerOutput& operator=(const SpoolerOutput&) = delete;

  int Write(std::string_view text) override {
    if (const int fault = CheckFault(FaultOp::Write)) return fault;
    if (fd_ < 0) return ioFileNotOpen;
    SigPipeBlock block;
    while (!text.empty()) {
      const ssize_t w = ::write(fd_, text.data(), text.size());
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        if (errno == EPIPE) block.Broken();
        return ioDeviceWriteFault;
      }
      text.remove_prefix(static_cast<std::size_t>(w));
    }
    return ioOK;
  }

  int Close() override {
    const int fault = CheckFault(FaultOp::Close);
    if (fd_ < 0) return fault ? fault : ioFileNotOpen;
    const bool printed = Finish();
    if (fault) return fault;
    return printed ? ioOK : ioDeviceWriteFault;
  }

 private:
  // Closes the pipe so the spooler sees the end, and waits for it; true when
  // it ended with status 0.
  bool Finish() {
    if (fd_ < 0) return false;
    ::close(std::exchange(fd_, -1));
    int status = 0;
    pid_t r;
    do {
      r = ::waitpid(pid_, &status, 0);
    } while (r < 0 && errno == EINTR);
    return r == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  pid_t pid_;
  int fd_;
};

int Spawn(const std::string& program, int input, pid_t* pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // The spooler starts with no blocked signals and default dispositions for
  // the ones a terminal program may have ignored.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (const int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD})
    sigaddset(&defaults, sig);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  const std::string name = program.substr(program.find_last_of('/') + 1);
  char* argv[] = {const_cast<char*>(name.c_str()), nullptr};
  const int error = posix_spawn(pid, program.c_str(), &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

}  // namespace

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

int OpenSpooler(std::unique_ptr<OutputDevice>* out) {
  out->reset();
  const std::string program = FindSpooler();
  if (program.empty()) return ioDeviceWriteFault;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return ioDeviceWriteFault;
  pid_t pid = 0;
  const int error = Spawn(program, fds[0], &pid);
  ::close(fds[0]);
  if (error != 0) {
    ::close(fds[1]);
    return ioDeviceWriteFault;
  }
  *out = std::make_unique<SpoolerOutput>(pid, fds[1]);
  return ioOK;
}

}  // namespace sys
