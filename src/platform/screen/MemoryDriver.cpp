/*
 * Keeps the screen as one row-major vector, with column x of row y at y * width_ + x, and the
 * input as a deque. Put and At check coordinates against the current size, so the cells and both
 * dimensions have to change together, as they do in Resize. Pushed events and those Resize adds go
 * to the back and Poll takes from the front, so they come out in the order they were queued.
 */
#include "platform/screen/MemoryDriver.h"

#include <algorithm>

namespace screen {

MemoryDriver::MemoryDriver(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void MemoryDriver::Put(int x, int y, const Cell* cells, int n) {
  if (y < 0 || y >= height_ || n <= 0) return;
  // Clips the run to the row: at width 80, x = -2 with n = 5 fills columns 0 to 2 from cells[2] to
  // cells[4].
  int first = std::max(x, 0);
  int last = std::min(x + n, width_);  // exclusive
  for (int i = first; i < last; ++i)
    cells_[static_cast<std::size_t>(y * width_ + i)] = cells[i - x];
}

Cell MemoryDriver::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Cell{};
  return cells_[static_cast<std::size_t>(y * width_ + x)];
}

void MemoryDriver::SetCursor(int x, int y, bool visible) {
  cursorX_ = x;
  cursorY_ = y;
  cursorVisible_ = visible;
}

InputEvent MemoryDriver::Poll(int /*timeoutMs*/) {
  if (events_.empty()) return InputEvent{};
  InputEvent e = events_.front();
  events_.pop_front();
  return e;
}

void MemoryDriver::PushKey(std::uint16_t keyCode) {
  InputEvent e;
  e.kind = InputKind::Key;
  e.keyCode = keyCode;
  events_.push_back(e);
}

void MemoryDriver::PushMouse(InputKind kind, int x, int y, std::uint8_t buttons) {
  InputEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.buttons = buttons;
  events_.push_back(e);
}

void MemoryDriver::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  std::vector<Cell> grown(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // The row stride changes with the width, so cells are copied one by one: from width 80 to 100,
  // row 1 moves from index 80 to 100. The old width_ and height_ are needed until this is done.
  for (int y = 0; y < std::min(height, height_); ++y)
    for (int x = 0; x < std::min(width, width_); ++x)
      grown[static_cast<std::size_t>(y * width + x)] = cells_[static_cast<std::size_t>(y * width_ + x)];
  cells_ = std::move(grown);
  width_ = width;
  height_ = height;
  InputEvent e;
  e.kind = InputKind::Resize;
  events_.push_back(e);
}

std::string MemoryDriver::RowText(int y) const {
  std::string row;
  if (y < 0 || y >= height_) return row;
  row.reserve(static_cast<std::size_t>(width_));
  for (int x = 0; x < width_; ++x) row.push_back(static_cast<char>(At(x, y).ch));
  return row;
}

std::vector<std::string> MemoryDriver::Rows() const {
  std::vector<std::string> rows;
  for (int y = 0; y < height_; ++y) rows.push_back(RowText(y));
  return rows;
}

}  // namespace screen
