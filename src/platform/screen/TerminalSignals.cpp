#include "platform/screen/TerminalSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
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

bool IsFatal(int sig) {
  return std::find(std::begin(kFatalSignals), std::end(kFatalSignals), sig) != std::end(kFatalSignals) ||
         (sig >= SIGRTMIN && sig <= SIGRTMAX);
}

bool IsFlag(int sig) {
  return std::find(std::begin(kFlagSignals), std::end(kFlagSignals), sig) != std::end(kFlagSignals);
}

void OnFatalSignal(int sig) {
  std::size_t done = 0;
  while (done < g_leaveLength) {
    ssize_t n = write(STDOUT_FILENO, g_leave + done, g_leaveLength - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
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
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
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
  // Shorten first so that a signal in between never reads a half-copied tail.
  g_leaveLength = 0;
  std::size_t n = std::min(bytes.size(), sizeof g_leave);
  std::memcpy(g_leave, bytes.data(), n);
  g_leaveLength = n;
}

void RemoveSignalHandlers() {
  if (!g_installed) return;
  for (int sig = 1; sig < NSIG; ++sig)
    if (IsFatal(sig) || IsFlag(sig)) sigaction(sig, &g_previous[sig], nullptr);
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
