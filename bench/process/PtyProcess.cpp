/*
 * Starts a child on a pseudo-terminal and lets the parent drive it through the master end. Reading
 * goes through ReadSome, which appends to output_; WaitFor searches that buffer and clears it on a
 * match, as Settle and WaitOutput do when they finish. pid_ stays set until WaitExit has reaped
 * the child, and the /proc counters can only be read until then.
 */
#include "PtyProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace procbench {

double NowSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

PtyProcess::PtyProcess(const std::vector<std::string>& argv, const std::string& dir, const std::string& stdoutPath) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  started_ = NowSeconds();
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    // The child leaves by _exit, which does not flush the stdio buffers copied from the parent, so
    // pending table text is not printed twice.
    if (chdir(dir.c_str()) != 0) _exit(126);
    if (!stdoutPath.empty()) {
      const int out = open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (out < 0 || dup2(out, STDOUT_FILENO) < 0) _exit(126);
      close(out);
    }
    setenv("TERM", "xterm-256color", 1);
    execv(args[0], args.data());
    _exit(127);
  }
}

PtyProcess::~PtyProcess() {
  // pid_ is -1 once WaitExit has reaped the child, so only a child not yet reaped is killed here.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

bool PtyProcess::ReadSome(double timeoutSeconds) {
  pollfd fd{master_, POLLIN, 0};
  // Whole milliseconds: 0.002 becomes 2, and anything below 0.001 polls without waiting.
  if (poll(&fd, 1, static_cast<int>(timeoutSeconds * 1000)) <= 0) return false;
  char buf[65536];
  ssize_t n = read(master_, buf, sizeof buf);
  if (n <= 0) return false;  // the program has closed its terminal
  output_.append(buf, static_cast<std::size_t>(n));
  return true;
}

bool PtyProcess::WaitFor(std::string_view marker, double timeoutSeconds) {
  const double deadline = NowSeconds() + timeoutSeconds;
  // The whole buffer is searched after each read, so a marker split between two reads is still
  // found.
  while (output_.find(marker) == std::string::npos) {
    const double left = deadline - NowSeconds();
    if (left <= 0 || !ReadSome(left)) return false;
  }
  output_.clear();
  return true;
}

void PtyProcess::Settle(double quietSeconds) {
  while (ReadSome(quietSeconds)) {
  }
  output_.clear();
}

void PtyProcess::Type(std::string_view keys) {
  while (!keys.empty()) {
    ssize_t n = write(master_, keys.data(), keys.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    // A short write drops the part sent and goes round again for the rest.
    keys.remove_prefix(static_cast<std::size_t>(n));
  }
}

PtyProcess::Written PtyProcess::WriteCounts() const {
  const std::string path = "/proc/" + std::to_string(pid_) + "/io";
  Written w;
  if (FILE* f = std::fopen(path.c_str(), "r")) {
    char key[32];
    long value = 0;
    while (std::fscanf(f, "%31s %ld", key, &value) == 2) {
      if (std::strcmp(key, "syscw:") == 0) w.calls = value;
      if (std::strcmp(key, "wchar:") == 0) w.bytes = value;
    }
    std::fclose(f);
  }
  return w;
}

double PtyProcess::CpuSeconds() const {
  const std::string path = "/proc/" + std::to_string(pid_) + "/schedstat";
  double ns = -1;
  if (FILE* f = std::fopen(path.c_str(), "r")) {
    if (std::fscanf(f, "%lf", &ns) != 1) ns = -1;
    std::fclose(f);
  }
  return ns / 1e9;
}

bool PtyProcess::WaitOutput(double timeoutSeconds) {
  // One read only, so a reply in pieces may leave some for a later Settle.
  const bool got = ReadSome(timeoutSeconds);
  output_.clear();
  return got;
}

void PtyProcess::Terminate() {
  if (pid_ > 0) kill(pid_, SIGTERM);
}

bool PtyProcess::WaitExit(double* cpuSeconds, int* status, double timeoutSeconds) {
  const double deadline = NowSeconds() + timeoutSeconds;
  rusage usage{};
  for (;;) {
    pid_t done = wait4(pid_, status, WNOHANG, &usage);
    if (done == pid_) break;
    if (NowSeconds() > deadline) return false;
    // A child blocked on a full terminal could not exit. The sleep keeps the loop from spinning
    // when ReadSome fails at once after the terminal closes.
    if (!ReadSome(0.005)) usleep(200);  // keep the terminal drained
  }
  pid_ = -1;
  const auto secs = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  *cpuSeconds = secs(usage.ru_utime) + secs(usage.ru_stime);
  return true;
}

}  // namespace procbench
