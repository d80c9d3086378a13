#include "platform/screen/TerminalSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/system/OutputWait.h"
#include "platform/system/Spooler.h"

namespace screen {
namespace {

// Every catchable signal whose default action ends the process, except those
// the event loop handles (and SIGPIPE and SIGXFSZ, which the program ignores:
// a write then fails and is told), with the real-time signals from SIGRTMIN
// to SIGRTMAX: the terminal is put back, then the default runs.
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS,  SIGFPE,    SIGILL,  SIGQUIT, SIGUSR1,
                                 SIGUSR2, SIGALRM, SIGPROF, SIGVTALRM, SIGXCPU, SIGPWR,
                                 SIGSTKFLT, SIGIO, SIGSYS,  SIGTRAP};
constexpr int kFlagSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT};

volatile std::sig_atomic_t g_flags[static_cast<int>(SignalFlag::Count)];
volatile std::sig_atomic_t g_quitSignal = 0;
int g_wakePipe[2] = {-1, -1};
bool g_installed = false;
// The actions there were before, by signal number.
struct sigaction g_previous[NSIG];

bool g_haveMode = false;
termios g_mode;
// Until the driver has worked out its own string: leave the alternate
// screen, show the cursor, reset attributes, stop mouse reports.
char g_leave[512] = "\x1B[?1006l\x1B[?1002l\x1B[?1000l\x1B[0m\x1B[?25h\x1B[?1049l";
volatile std::size_t g_leaveLength = std::strlen(g_leave);

// The fatal handler runs on a stack of its own, so that a stack overflow
// (SIGSEGV on the guard page) still puts the terminal back.
alignas(16) char g_altStack[64 * 1024];
stack_t g_previousAltStack{};
// A write of the leave bytes interrupted or refused for the moment is made
// again this often at most, after a wait of at most kLeaveWriteWaitMs for a
// terminal that takes nothing: the handler never waits for longer than 1 s.
constexpr int kLeaveWriteTries = 100;
constexpr int kLeaveWriteWaitMs = 10;

bool IsFatal(int sig) {
  return std::find(std::begin(kFatalSignals), std::end(kFatalSignals), sig) != std::end(kFatalSignals) ||
         (sig >= SIGRTMIN && sig <= SIGRTMAX);
}

bool IsFlag(int sig) {
  return std::find(std::begin(kFlagSignals), std::end(kFlagSignals), sig) != std::end(kFlagSignals);
}

void OnFatalSignal(int sig) {
  const std::size_t length = g_leaveLength;
  std::atomic_signal_fence(std::memory_order_acquire);  // the bytes as they were when length was set
  std::size_t done = 0;
  for (int tries = 0; done < length && tries < kLeaveWriteTries;) {
    const ssize_t n = write(STDOUT_FILENO, g_leave + done, length - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      ++tries;
    } else if (n < 0 && errno == EAGAIN) {
      ++tries;
      pollfd out{STDOUT_FILENO, POLLOUT, 0};
      poll(&out, 1, kLeaveWriteWaitMs);
    } else {
      break;
    }
  }
  if (g_haveMode) tcsetattr(STDIN_FILENO, TCSANOW, &g_mode);
  // A print spooler that runs would outlive the program, adopted by init.
  sys::EndSpoolerOnSignal();
  // SA_RESETHAND made the action the default again and SA_NODEFER lets the
  // signal through at once.
  raise(sig);
}

void OnFlagSignal(int sig) {
  int savedErrno = errno;
  SignalFlag flag = SignalFlag::Quit;
  if ((sig == SIGINT || sig == SIGTERM || sig == SIGHUP) && g_quitSignal == 0) g_quitSignal = sig;
  if (sig == SIGWINCH) flag = SignalFlag::Resize;
  if (sig == SIGTSTP) flag = SignalFlag::Suspend;
  if (sig == SIGCONT) flag = SignalFlag::Continued;
  g_flags[static_cast<int>(flag)] = 1;
  if (g_wakePipe[1] >= 0) {
    ssize_t ignored = write(g_wakePipe[1], "!", 1);  // a full pipe already wakes the loop
    (void)ignored;
  }
  errno = savedErrno;
}

void Catch(int sig, struct sigaction* previous) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  if (IsFatal(sig)) {
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
  } else {
    action.sa_handler = OnFlagSignal;
    action.sa_flags = SA_RESTART;
  }
  sigaction(sig, &action, previous);
}

}  // namespace

void InstallSignalHandlers() {
  if (!g_installed) {
    g_haveMode = tcgetattr(STDIN_FILENO, &g_mode) == 0;
    if (g_wakePipe[0] < 0 && pipe(g_wakePipe) == 0) {
      for (int fd : g_wakePipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
      }
    }
    stack_t stack{};
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof g_altStack;
    sigaltstack(&stack, &g_previousAltStack);
    for (int sig = 1; sig < NSIG; ++sig)
      if (IsFatal(sig) || IsFlag(sig)) Catch(sig, &g_previous[sig]);
    // A wait for the print spooler or a device ends too when asked to quit.
    sys::SetQuitWatch(g_wakePipe[0], [] { return g_quitSignal != 0; });
    g_installed = true;
    return;
  }
  for (int sig = 1; sig < NSIG; ++sig)
    if (IsFatal(sig) || IsFlag(sig)) Catch(sig, nullptr);
}

void SetLeaveBytes(std::string_view bytes) {
  // Shorten first so that a signal in between never reads a half-copied
  // tail; the fences keep the compiler from moving the copy across either.
  g_leaveLength = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::size_t n = std::min(bytes.size(), sizeof g_leave);
  std::memcpy(g_leave, bytes.data(), n);
  std::atomic_signal_fence(std::memory_order_release);
  g_leaveLength = n;
}

void RemoveSignalHandlers() {
  if (!g_installed) return;
  for (int sig = 1; sig < NSIG; ++sig)
    if (IsFatal(sig) || IsFlag(sig)) sigaction(sig, &g_previous[sig], nullptr);
  sigaltstack(&g_previousAltStack, nullptr);
  sys::SetQuitWatch(-1, nullptr);
  g_installed = false;
}

bool TakeSignal(SignalFlag flag) {
  auto& f = g_flags[static_cast<int>(flag)];
  if (!f) return false;
  f = 0;
  return true;
}

int QuitSignal() { return g_quitSignal; }

void NoteTerminalGone() {
  if (g_quitSignal == 0) g_quitSignal = SIGHUP;
}

int SignalWakeFd() { return g_wakePipe[0]; }

void ClearSignalWake() {
  char buffer[64];
  if (g_wakePipe[0] < 0) return;
  while (read(g_wakePipe[0], buffer, sizeof buffer) > 0) {}
}

void StopProcess() {
  struct sigaction deflt {};
  deflt.sa_handler = SIG_DFL;
  sigemptyset(&deflt.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &deflt, &ours);
  raise(SIGTSTP);  // stops here until SIGCONT
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace screen
