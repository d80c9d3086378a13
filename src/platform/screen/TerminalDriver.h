#pragma once
// The driver for real terminals, on ncurses' terminfo library.
//
// The terminal's description comes from terminfo; its modes (raw input, no
// echo) are set with termios here, and nothing is written until the first
// Flush, which enters the screen with the program's first frame.
//
// Input: we read the raw bytes from the terminal ourselves and hand them to
// KeyDecoder (see there why). Mouse reports are switched on with the SGR
// escape sequences directly (a terminal without SGR reports sends the X10
// form, decoded too); clicks are timed by the framework.
//
// Output: Put writes a back buffer; Flush has TermOutput work out the bytes
// of the cells that changed (each through the CP437 table as UTF-8) and
// sends the whole update in one write (TerminalWrite.h); when that fails,
// the next Flush repaints every cell.
//
// The terminal is restored by the destructor or Shutdown, by the fatal I/O
// error report (sys::RestoreTerminal), by an uncaught exception, at exit,
// and on fatal signals (see TerminalSignals.h).
#include <termios.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen/Driver.h"
#include "platform/screen/KeyDecoder.h"
#include "platform/screen/TermOutput.h"

namespace screen {

class TerminalDriver : public Driver {
 public:
  // Takes over the terminal on standard input and output. Throws
  // std::runtime_error when they are no terminal it can drive. Only one may
  // exist at a time.
  TerminalDriver();
  ~TerminalDriver() override;
  TerminalDriver(const TerminalDriver&) = delete;
  TerminalDriver& operator=(const TerminalDriver&) = delete;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int Colours() const override { return output_.Colours(); }
  void Put(int x, int y, const Cell* cells, int n) override;
  Cell At(int x, int y) const override;
  void SetCursor(int x, int y, bool visible) override;
  void Flush() override;
  // Throws std::runtime_error when waiting for input fails for good.
  InputEvent Poll(int timeoutMs) override;
  std::uint64_t NowMs() const override;
  void Suspend() override;
  void Resume() override;

  // Gives the terminal back as it was before; safe to call more than once.
  void Shutdown();

 private:
  void ReadSize();
  std::size_t Index(int x, int y) const;  // of cell (x, y) in back_
  void SetMode(const termios& mode);
  void Leave();
  std::string LeaveBytes() const;
  InputEvent ResizeEvent();
  static void RestoreActive();

  bool active_ = false;
  bool suspended_ = false;
  bool inputClosed_ = false;
  int width_ = 0;
  int height_ = 0;
  std::vector<Cell> back_;  // what the views wrote
  TermOutput output_;       // what the terminal shows, and how to change it
  bool hasMetaMode_;        // the description has smm: xterm's Alt modes are set
  std::string update_;      // the bytes of one Flush
  std::string enter_;       // entering the screen: alternate screen, key and Alt modes
  std::string leave_;       // leaving it: mouse off, modes reset, bottom line, cursor shown
  termios shellMode_{};     // the terminal's mode before we started
  termios rawMode_{};
  // The screen has been entered (and mouse reports switched on) by a Flush;
  // until then there is nothing to leave.
  bool entered_ = false;
  bool enterAgain_ = false;  // the write that entered it failed
  int cursorX_ = 0;
  int cursorY_ = 0;
  bool cursorVisible_ = false;
  KeyDecoder decoder_;
};

}  // namespace screen
