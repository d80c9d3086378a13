#pragma once
// The driver for real terminals, on ncursesw.
//
// Input: ncurses' keypad decoding stays off; we read the raw bytes from the
// terminal ourselves and hand them to KeyDecoder (see there why). Mouse
// reports are switched on with the SGR escape sequences directly, so ncurses'
// own mouse handling and click timing are not used at all.
//
// Output: every cell goes through the CP437 table as a wide character; Put
// writes a back buffer and Flush sends only the rows that changed, each
// update to the terminal in one write. Nothing is drawn before the first
// Flush, which enters the screen with the program's first frame.
//
// The terminal is restored by the destructor or Shutdown, by the fatal I/O
// error report (sys::RestoreTerminal), by an uncaught exception, at exit,
// and on fatal signals (see TerminalSignals.h).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen/CursesCalls.h"
#include "platform/screen/Driver.h"
#include "platform/screen/KeyDecoder.h"

namespace screen {

class CursesDriver : public Driver {
 public:
  // Takes over the terminal on standard input and output. Throws
  // std::runtime_error when they are no terminal ncurses can drive. Only one
  // may exist at a time.
  CursesDriver();
  ~CursesDriver() override;
  CursesDriver(const CursesDriver&) = delete;
  CursesDriver& operator=(const CursesDriver&) = delete;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Put(int x, int y, const Cell* cells, int n) override;
  Cell At(int x, int y) const override;
  void SetCursor(int x, int y, bool visible) override;
  void Flush() override;
  InputEvent Poll(int timeoutMs) override;
  std::uint64_t NowMs() const override;
  void Suspend() override;
  void Resume() override;

  // Gives the terminal back as it was before; safe to call more than once.
  void Shutdown();

 private:
  void ReadSize();
  int DrawRow(int y);
  std::string LeaveBytes() const;
  short PairFor(short fg, short bg);
  const cursesio::Glyph& StyleFor(std::uint8_t attr);
  InputEvent ResizeEvent();
  static void RestoreActive();

  bool active_ = false;
  bool suspended_ = false;
  bool inputClosed_ = false;
  int width_ = 0;
  int height_ = 0;
  std::vector<Cell> back_;   // what the views wrote
  std::vector<Cell> front_;  // what the terminal shows
  bool redrawAll_ = true;
  bool mouseOnPending_ = false;        // mouse reports go on with the next Flush
  std::vector<cursesio::Glyph> run_;  // the row DrawRow hands to ncurses
  int cursorX_ = 0;
  int cursorY_ = 0;
  bool cursorVisible_ = false;
  int shownCursor_ = -1;  // the cursor state last sent (1 shown, 0 hidden)
  std::string cursorOn_;   // the terminal's cnorm and civis
  std::string cursorOff_;
  int colors_ = 0;
  std::array<short, 256> pairs_{};  // colour pair by fg * 16 + bg, 0 = none yet
  short nextPair_ = 1;
  std::array<std::optional<cursesio::Glyph>, 256> styles_;  // by attribute byte, once used
  KeyDecoder decoder_;
};

}  // namespace screen
