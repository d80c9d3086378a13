#include "platform/screen/TerminalDriver.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <type_traits>

#include "platform/screen/TermInfo.h"
#include "platform/screen/TerminalSignals.h"
#include "platform/screen/TerminalWrite.h"
#include "platform/system/TerminalRestore.h"

namespace screen {
namespace {

static_assert(std::has_unique_object_representations_v<Cell>, "rows of cells are compared as bytes");

// Press, release and drag reports, in SGR form so that columns past 223 work.
constexpr char kMouseOn[] = "\x1B[?1000h\x1B[?1002h\x1B[?1006h";
constexpr char kMouseOff[] = "\x1B[?1006l\x1B[?1002l\x1B[?1000l";
// xterm's eight-bit input (1034) and Alt sending Esc (1036): saved, the
// latter set, and both put back as they were on leaving. Meta mode itself
// (smm) is never sent: it makes Alt+letter an eight-bit character.
constexpr char kAltSendsEscape[] = "\x1B[?1034;1036s\x1B[?1036h";
constexpr char kAltModesBack[] = "\x1B[?1034;1036r";

TerminalDriver* g_active = nullptr;
std::terminate_handler g_previousTerminate = nullptr;

// The largest size taken from the terminal, in each dimension.
constexpr int kMaxSide = 1000;

// Standard input and output as a terminal with a terminfo description that
// can place the cursor, read into what TermOutput needs of it. A capability
// with parameters that is not safe to format counts as absent.
TerminalStrings OpenTerminal() {
  if (g_active != nullptr) throw std::runtime_error("the terminal is already in use");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("standard input and output must be a terminal");
  if (!terminfo::Load()) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot drive terminal type ") + (term ? term : "(unset)"));
  }
  using terminfo::String;
  TerminalStrings s;
  s.cursorAddress = terminfo::Parameterized("cup", 2);
  s.columnAddress = terminfo::Parameterized("hpa", 1);
  s.repeatChar = terminfo::Parameterized("rep", 2);
  s.eraseChars = terminfo::Parameterized("ech", 1);
  s.eraseInColour = terminfo::Flag("bce");
  s.resetModes = String("sgr0");
  s.bold = String("bold");
  s.reverse = String("rev");
  s.underline = String("smul");
  s.cursorOn = String("cnorm");
  s.cursorOff = String("civis");
  s.moveInModes = terminfo::Flag("msgr");
  s.lastCellScrolls = terminfo::Flag("am") && !terminfo::Flag("xenl");
  s.format = terminfo::Format;
  s.setForeground = terminfo::Parameterized("setaf", 1);
  s.setBackground = terminfo::Parameterized("setab", 1);
  if (s.setForeground.empty() || s.setBackground.empty()) {
    s.setForeground = terminfo::Parameterized("setf", 1);
    s.setBackground = terminfo::Parameterized("setb", 1);
    s.pcColourOrder = true;
  }
  if (!s.setForeground.empty() && !s.setBackground.empty()) s.colors = std::max(terminfo::Number("colors"), 0);
  return s;
}

// Raw input as the event loop reads it: every key as it is typed (Ctrl+C,
// Ctrl+S, Ctrl+Q and Ctrl+Z too), no echo, carriage return as it comes, and
// no newline translation on output.
termios RawMode(termios mode) {
  mode.c_iflag &= ~static_cast<tcflag_t>(IXON | BRKINT | PARMRK | ICRNL | INLCR | IGNCR);
  mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ISIG | IEXTEN | ECHO | ECHONL);
  mode.c_lflag |= NOFLSH;
  mode.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  return mode;
}

void OnTerminate() {
  if (g_active != nullptr) g_active->Shutdown();
  if (g_previousTerminate != nullptr) g_previousTerminate();
  std::abort();
}

std::uint64_t MonotonicMs() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

TerminalDriver::TerminalDriver()
    : output_(OpenTerminal()), hasMetaMode_(!terminfo::String("smm").empty()), decoder_(MonotonicMs) {
  InstallSignalHandlers();
  SetLeaveBytes("");  // nothing is on the screen before the first frame
  tcgetattr(STDIN_FILENO, &shellMode_);
  rawMode_ = RawMode(shellMode_);
  // The alternate screen, insert mode off, cursor keys in their normal mode,
  // and on a terminal with a meta mode (xterm's 1034) Alt sending Esc and
  // the key (1036), the two modes saved first: all with the first frame.
  enter_ = terminfo::String("smcup") + terminfo::String("rmir") + terminfo::String("rmkx");
  if (hasMetaMode_) enter_ += kAltSendsEscape;
  active_ = true;
  g_active = this;
  sys::SetTerminalRestoreHook(RestoreActive);
  g_previousTerminate = std::set_terminate(OnTerminate);
  static const bool atExit = std::atexit(RestoreActive) == 0;  // exit() from anywhere
  (void)atExit;
  SetMode(rawMode_);
  ReadSize();
}

TerminalDriver::~TerminalDriver() { Shutdown(); }

void TerminalDriver::RestoreActive() {
  if (g_active != nullptr) g_active->Shutdown();
}

void TerminalDriver::SetMode(const termios& mode) { tcsetattr(STDIN_FILENO, TCSADRAIN, &mode); }

// Leaves the screen if it was entered, and gives the terminal its mode back.
void TerminalDriver::Leave() {
  if (entered_) WriteToTerminal(STDOUT_FILENO, leave_);
  entered_ = false;
  SetLeaveBytes("");  // a fatal signal then has only the mode to put back
  SetMode(shellMode_);
}

void TerminalDriver::Shutdown() {
  if (!active_) return;
  active_ = false;
  if (!suspended_) Leave();
  terminfo::Unload();
  RemoveSignalHandlers();
  std::set_terminate(g_previousTerminate);
  sys::SetTerminalRestoreHook(nullptr);
  g_active = nullptr;
}

void TerminalDriver::Suspend() {
  if (!active_ || suspended_) return;
  Leave();
  suspended_ = true;
}

void TerminalDriver::Resume() {
  if (!active_ || !suspended_) return;
  suspended_ = false;
  SetMode(rawMode_);
  ReadSize();
  output_.Forget();
  Flush();
}

// The size from the terminal, else from the environment or the description.
void TerminalDriver::ReadSize() {
  int rows = 0, cols = 0;
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    rows = std::min<int>(ws.ws_row, kMaxSide);
    cols = std::min<int>(ws.ws_col, kMaxSide);
  } else {
    const char* lines = std::getenv("LINES");
    const char* columns = std::getenv("COLUMNS");
    rows = lines != nullptr ? std::atoi(lines) : 0;
    cols = columns != nullptr ? std::atoi(columns) : 0;
    if (rows <= 0) rows = std::max(terminfo::Number("lines"), 0);
    if (cols <= 0) cols = std::max(terminfo::Number("cols"), 0);
    if (rows <= 0 || rows > kMaxSide) rows = 24;
    if (cols <= 0 || cols > kMaxSide) cols = 80;
  }
  if (rows == height_ && cols == width_) return;
  width_ = cols;
  height_ = rows;
  back_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Cell{});
  output_.Resize(width_, height_);
  leave_ = LeaveBytes();
  if (entered_) SetLeaveBytes(leave_);
}

void TerminalDriver::Put(int x, int y, const Cell* cells, int n) {
  const int from = std::max(x, 0);
  const int to = std::min(x + n, width_);
  if (y < 0 || y >= height_ || from >= to) return;
  std::copy(cells + (from - x), cells + (to - x), back_.begin() + static_cast<std::ptrdiff_t>(Index(from, y)));
}

std::size_t TerminalDriver::Index(int x, int y) const {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

Cell TerminalDriver::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Cell{};
  return back_[Index(x, y)];
}

void TerminalDriver::SetCursor(int x, int y, bool visible) {
  cursorX_ = x;
  cursorY_ = y;
  cursorVisible_ = visible && x >= 0 && y >= 0 && x < width_ && y < height_;
}

void TerminalDriver::Flush() {
  if (!active_ || suspended_) return;
  update_.clear();
  const bool entering = !entered_ || enterAgain_;
  if (entering) update_ += enter_;
  output_.Update(back_, cursorX_, cursorY_, cursorVisible_, update_);
  if (entering) update_ += kMouseOn;
  if (!entered_) {
    entered_ = true;
    SetLeaveBytes(leave_);  // what a fatal signal writes from now on
  }
  if (update_.empty()) return;
  enterAgain_ = false;
  if (WriteToTerminal(STDOUT_FILENO, update_)) return;
  // The terminal got some of it or none: what it shows is not known, so the
  // next update repaints every cell, entering the screen again if this one
  // was to enter it.
  output_.Forget();
  enterAgain_ = entering;
}

// Mouse reports off, the Alt modes put back, attributes reset, the bottom
// line cleared with the cursor on it and shown, the alternate screen left:
// a terminal without one then has the shell's prompt below the last frame.
std::string TerminalDriver::LeaveBytes() const {
  return kMouseOff + std::string(hasMetaMode_ ? kAltModesBack : "") + terminfo::String("sgr0") +
         terminfo::Format(terminfo::Parameterized("cup", 2), height_ - 1, 0) + terminfo::String("el") +
         terminfo::String("cnorm") + terminfo::String("rmcup") + "\r";
}

std::uint64_t TerminalDriver::NowMs() const { return MonotonicMs(); }

InputEvent TerminalDriver::ResizeEvent() {
  InputEvent e;
  e.kind = InputKind::Resize;
  return e;
}

InputEvent TerminalDriver::Poll(int timeoutMs) {
  std::uint64_t deadline = timeoutMs < 0 ? 0 : NowMs() + static_cast<std::uint64_t>(timeoutMs);
  for (;;) {
    if (inputClosed_ || TakeSignal(SignalFlag::Quit)) {
      InputEvent quit;
      quit.kind = InputKind::Quit;
      return quit;
    }
    if (TakeSignal(SignalFlag::Suspend)) {
      bool wasSuspended = suspended_;
      Suspend();
      StopProcess();
      TakeSignal(SignalFlag::Continued);  // the continue that woke us
      if (!wasSuspended) Resume();
      return ResizeEvent();
    }
    if (TakeSignal(SignalFlag::Continued)) {
      // Stopped and continued by someone else: the shell may have changed
      // the terminal's mode and contents meanwhile.
      if (!suspended_) {
        suspended_ = true;
        Resume();
      }
      return ResizeEvent();
    }
    if (TakeSignal(SignalFlag::Resize)) {
      ReadSize();
      output_.Forget();
      return ResizeEvent();
    }
    InputEvent e = decoder_.Next();
    if (e.kind != InputKind::None) return e;

    int wait = -1;
    if (timeoutMs >= 0) {
      std::uint64_t now = NowMs();
      if (now >= deadline) return e;
      wait = static_cast<int>(deadline - now);
    }
    int pending = decoder_.PendingTimeoutMs();
    if (pending >= 0 && (wait < 0 || pending < wait)) wait = pending;

    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {SignalWakeFd(), POLLIN, 0}};
    int ready = ::poll(fds, SignalWakeFd() >= 0 ? 2 : 1, wait);
    if (ready < 0 && errno != EINTR) {
      // No input can ever be waited for: ends the program as an internal
      // error does, the open game rescued first.
      throw std::runtime_error(std::string("cannot wait for input from the terminal: ") + std::strerror(errno));
    }
    if (ready <= 0) continue;  // timeout or a signal: checked at the top
    if (fds[1].revents != 0) ClearSignalWake();
    if (fds[0].revents != 0) {
      char bytes[256];
      ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
      if (n > 0) {
        decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(n)));
      } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        inputClosed_ = true;  // the terminal went away
        NoteTerminalGone();
      }
    }
  }
}

}  // namespace screen
