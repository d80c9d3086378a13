#include "platform/screen/CursesDriver.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <type_traits>

#include "platform/screen/Colors.h"
#include "platform/screen/CursesCalls.h"
#include "platform/screen/Cp437.h"
#include "platform/screen/TerminalSignals.h"
#include "platform/system/TerminalRestore.h"

namespace screen {
namespace {

static_assert(std::has_unique_object_representations_v<Cell>, "rows of cells are compared as bytes");

// Press, release and drag reports, in SGR form so that columns past 223 work.
constexpr char kMouseOn[] = "\x1B[?1000h\x1B[?1002h\x1B[?1006h";
constexpr char kMouseOff[] = "\x1B[?1006l\x1B[?1002l\x1B[?1000l";

CursesDriver* g_active = nullptr;
std::terminate_handler g_previousTerminate = nullptr;

void WriteAll(const char* bytes, std::size_t n) {
  while (n > 0) {
    ssize_t done = write(STDOUT_FILENO, bytes, n);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return;
    bytes += done;
    n -= static_cast<std::size_t>(done);
  }
}

void WriteAll(const std::string& text) { WriteAll(text.data(), text.size()); }

// Output is UTF-8 whatever the environment's locale; only the character
// type category is touched, so number formatting stays as it was.
void UseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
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

CursesDriver::CursesDriver() : decoder_(MonotonicMs) {
  if (g_active != nullptr) throw std::runtime_error("the terminal is already in use");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("standard input and output must be a terminal");
  UseUtf8Locale();
  InstallSignalHandlers();  // before ncurses, which then keeps its own away
  if (!cursesio::Open()) {
    RemoveSignalHandlers();
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot drive terminal type ") + (term ? term : "(unset)"));
  }
  InstallSignalHandlers();
  colors_ = cursesio::Colors();
  // What a fatal signal writes: mouse off, attributes reset, cursor shown,
  // alternate screen left (ncurses' own strings for this terminal).
  cursorOn_ = cursesio::Capability("cnorm", "");
  cursorOff_ = cursesio::Capability("civis", "");
  SetLeaveBytes(std::string(kMouseOff) + cursesio::Capability("sgr0", "\x1B[0m") +
                cursesio::Capability("cnorm", "\x1B[?25h") + cursesio::Capability("rmcup", ""));
  active_ = true;
  g_active = this;
  sys::SetTerminalRestoreHook(RestoreActive);
  g_previousTerminate = std::set_terminate(OnTerminate);
  static const bool atExit = std::atexit(RestoreActive) == 0;  // exit() from anywhere
  (void)atExit;
  ReadSize();
  mouseOnPending_ = true;  // the first Flush enters the screen, with the mouse on
}

CursesDriver::~CursesDriver() { Shutdown(); }

void CursesDriver::RestoreActive() {
  if (g_active != nullptr) g_active->Shutdown();
}

void CursesDriver::Shutdown() {
  if (!active_) return;
  active_ = false;
  if (!suspended_) WriteAll(LeaveBytes());
  cursesio::Close();
  RemoveSignalHandlers();
  std::set_terminate(g_previousTerminate);
  sys::SetTerminalRestoreHook(nullptr);
  g_active = nullptr;
}


void CursesDriver::Suspend() {
  if (!active_ || suspended_) return;
  WriteAll(LeaveBytes());
  cursesio::Leave();
  suspended_ = true;
}

void CursesDriver::Resume() {
  if (!active_ || !suspended_) return;
  suspended_ = false;
  cursesio::Return();
  ReadSize();
  cursesio::RepaintAll();
  redrawAll_ = true;
  shownCursor_ = -1;
  mouseOnPending_ = true;
  Flush();
}

void CursesDriver::ReadSize() {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
    cursesio::ResizeTo(ws.ws_row, ws.ws_col);
  if (cursesio::Lines() == height_ && cursesio::Columns() == width_) return;
  width_ = cursesio::Columns();
  height_ = cursesio::Lines();
  auto size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  back_.assign(size, Cell{});
  front_.assign(size, Cell{});
  redrawAll_ = true;
}

void CursesDriver::Put(int x, int y, const Cell* cells, int n) {
  const int from = std::max(x, 0);
  const int to = std::min(x + n, width_);
  if (y < 0 || y >= height_ || from >= to) return;
  std::copy(cells + (from - x), cells + (to - x), back_.begin() + (y * width_ + from));
}

Cell CursesDriver::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Cell{};
  return back_[static_cast<std::size_t>(y * width_ + x)];
}

void CursesDriver::SetCursor(int x, int y, bool visible) {
  cursorX_ = x;
  cursorY_ = y;
  cursorVisible_ = visible && x >= 0 && y >= 0 && x < width_ && y < height_;
}

short CursesDriver::PairFor(short fg, short bg) {
  if (fg < 0 || bg < 0) return 0;
  short& pair = pairs_[static_cast<std::size_t>(fg * 16 + bg)];
  if (pair == 0 && nextPair_ < cursesio::ColorPairs()) {
    cursesio::InitPair(nextPair_, fg, bg);
    pair = nextPair_++;
  }
  return pair;  // 0 (the default colours) once the terminal's pairs run out
}

// The look of an attribute byte, worked out once: a frame has few of them.
const cursesio::Glyph& CursesDriver::StyleFor(std::uint8_t attr) {
  std::optional<cursesio::Glyph>& style = styles_[attr];
  if (!style) {
    const TerminalColors c = MapAttribute(attr, colors_);
    style = cursesio::Glyph{L' ', cursesio::MakeStyle(c.bold, c.reverse, c.underline, PairFor(c.fg, c.bg))};
  }
  return *style;
}

// Each row goes to ncurses as one run, from its first changed cell to its
// last (ncurses compares the cells between once more itself). Returns the
// column after the run, or -1 when nothing in the row changed.
int CursesDriver::DrawRow(int y) {
  const Cell* back = &back_[static_cast<std::size_t>(y * width_)];
  const Cell* front = &front_[static_cast<std::size_t>(y * width_)];
  int first = 0;
  int last = width_ - 1;
  if (!redrawAll_) {
    // Most rows of an update are as they were: one comparison of the bytes says so.
    if (std::memcmp(back, front, static_cast<std::size_t>(width_) * sizeof(Cell)) == 0) return -1;
    while (back[first] == front[first]) ++first;
    while (back[last] == front[last]) --last;
  }
  run_.clear();
  for (int x = first; x <= last; ++x) {
    cursesio::Glyph g = StyleFor(back[x].attr);
    g.ch = static_cast<wchar_t>(Cp437ToUnicode(back[x].ch));
    run_.push_back(g);
  }
  cursesio::DrawRun(first, y, run_.data(), static_cast<int>(run_.size()));
  return last + 1;
}

void CursesDriver::Flush() {
  if (!active_ || suspended_) return;
  int endX = -1, endY = 0;
  for (int y = 0; y < height_; ++y) {
    const int end = DrawRow(y);
    if (end >= 0) endX = end, endY = y;
  }
  front_ = back_;
  redrawAll_ = false;
  // A hidden cursor is left where writing the last changed cell puts the
  // terminal's own, so that ncurses sends no move for it.
  if (cursorVisible_) cursesio::MoveCursor(cursorX_, cursorY_);
  else if (endX >= 0) cursesio::MoveCursor(std::min(endX, width_ - 1), endY);
  cursesio::Refresh();  // the update in one write, but for a first frame larger than ncurses' buffer
  // What ncurses does not send in that write: only when it changes.
  std::string modes;
  int show = cursorVisible_ ? 1 : 0;
  if (show != shownCursor_) {
    modes += cursorVisible_ ? cursorOn_ : cursorOff_;
    shownCursor_ = show;
  }
  if (mouseOnPending_) {
    modes += kMouseOn;
    mouseOnPending_ = false;
  }
  if (!modes.empty()) WriteAll(modes.data(), modes.size());
}

// Mouse reports off and the cursor shown, in one write, before ncurses leaves.
std::string CursesDriver::LeaveBytes() const { return kMouseOff + cursorOn_; }

std::uint64_t CursesDriver::NowMs() const { return MonotonicMs(); }

InputEvent CursesDriver::ResizeEvent() {
  InputEvent e;
  e.kind = InputKind::Resize;
  return e;
}

InputEvent CursesDriver::Poll(int timeoutMs) {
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
      cursesio::RepaintAll();
      redrawAll_ = true;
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
