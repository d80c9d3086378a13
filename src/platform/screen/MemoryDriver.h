#pragma once
// A driver without a terminal, for tests: the screen is a grid of cells, the
// input is a queue the test fills, and the clock moves only when told to.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/screen/Driver.h"

namespace screen {

class MemoryDriver : public Driver {
 public:
  MemoryDriver(int width = 80, int height = 25);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int Colours() const override { return colours_; }
  void SetColours(int colours) { colours_ = colours; }
  void Put(int x, int y, const Cell* cells, int n) override;
  Cell At(int x, int y) const override;
  void SetCursor(int x, int y, bool visible) override;
  void Flush() override {}
  // Pops the next queued event; never blocks (None when the queue is empty).
  InputEvent Poll(int timeoutMs) override;
  std::uint64_t NowMs() const override { return now_; }
  void Suspend() override {}
  void Resume() override {}

  // Input the test feeds.
  void Push(const InputEvent& e) { events_.push_back(e); }
  void PushKey(std::uint16_t keyCode);
  void PushMouse(InputKind kind, int x, int y, std::uint8_t buttons = mbLeftButton);
  // Changes the grid size (keeping what fits) and queues a Resize event.
  void Resize(int width, int height);
  bool HasPendingInput() const { return !events_.empty(); }

  // The clock.
  void Advance(std::uint64_t ms) { now_ += ms; }

  // Reading the screen: a row's characters as CP437 bytes, one per column.
  std::string RowText(int y) const;
  std::uint8_t AttrAt(int x, int y) const { return At(x, y).attr; }
  // All rows, for comparing a whole screen.
  std::vector<std::string> Rows() const;
  int CursorX() const { return cursorX_; }
  int CursorY() const { return cursorY_; }
  bool CursorVisible() const { return cursorVisible_; }

 private:
  int width_;
  int height_;
  int colours_ = 16;
  std::vector<Cell> cells_;
  std::deque<InputEvent> events_;
  std::uint64_t now_ = 0;
  int cursorX_ = 0;
  int cursorY_ = 0;
  bool cursorVisible_ = false;
};

}  // namespace screen
