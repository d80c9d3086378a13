#include "platform/screen/TermOutput.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/screen/Cp437.h"

namespace screen {
namespace {

// A run of one printable ASCII character goes as the repeat capability
// where that is shorter; other characters are not repeated, since not every
// terminal that has the capability repeats more than ASCII.
bool Repeatable(std::uint8_t ch) { return ch >= 0x20 && ch < 0x7F; }

// The ANSI colour n as the older colour capabilities (setf, setb) number it.
int PcOrder(int n) {
  constexpr int kSwap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kSwap[n & 7] | (n & 8);
}

// What a change of attributes costs at most, as an estimate for choosing
// between writing unchanged cells again and moving past them.
constexpr std::size_t kLookCost = 12;

}  // namespace

TermOutput::TermOutput(TerminalStrings strings) : s_(std::move(strings)) {
  // Erasing a run of blanks pays when it is longer than the erase and a
  // move past it, each with two-digit numbers.
  if (!s_.eraseChars.empty())
    eraseCost_ = s_.format(s_.eraseChars, 23, 0).size() + s_.format(s_.cursorAddress, 23, 23).size();
  if (!s_.repeatChar.empty()) repeatCost_ = s_.format(s_.repeatChar, 'x', 23).size();
  for (int a = 0; a < 256; ++a) {
    const auto attr = static_cast<std::uint8_t>(a);
    looks_[attr] = MapAttribute(attr, s_.colors);
    const std::string utf8 = Cp437ToUtf8(attr);
    Glyph& g = glyphs_[attr];
    g.size = static_cast<std::uint8_t>(std::min(utf8.size(), sizeof g.bytes));
    std::memcpy(g.bytes, utf8.data(), g.size);
  }
}

void TermOutput::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  const auto cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  shown_.assign(cells, Cell{});
  // Cursor addresses are kept for a screen of ordinary size; on a huge one
  // they are made at each move instead of taking megabytes.
  constexpr std::size_t kKeptCups = 256 * 256;
  cups_.assign(cells <= kKeptCups ? cells : 0, std::string());
  columns_.assign(static_cast<std::size_t>(width), std::string());
  erases_.assign(static_cast<std::size_t>(width) + 1, std::string());
  Forget();
}

void TermOutput::Forget() {
  known_ = false;
  modeKnown_ = false;
  curX_ = curY_ = -1;
  cursorShown_ = -1;
}

const std::string& TermOutput::Made(std::string& slot, const std::string& capability, int p1, int p2) {
  if (slot.empty()) slot = s_.format(capability, p1, p2);
  return slot;
}

const std::string& TermOutput::Cup(int x, int y) {
  if (cups_.empty()) return scratch_ = s_.format(s_.cursorAddress, y, x);
  const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  return Made(cups_[at], s_.cursorAddress, y, x);
}

const std::string& TermOutput::Column(int x) {
  return Made(columns_[static_cast<std::size_t>(x)], s_.columnAddress, x, 0);
}

// What moving to column x of row y costs from elsewhere in that row.
std::size_t TermOutput::MoveCost(int x, int y) {
  std::size_t cost = Cup(x, y).size();
  if (!s_.columnAddress.empty()) cost = std::min(cost, Column(x).size());
  return cost;
}

void TermOutput::MoveTo(int x, int y, std::string& out) {
  if (x == curX_ && y == curY_) return;
  const bool inModes = mode_.bold || mode_.reverse || mode_.underline;
  if (!s_.moveInModes && (inModes || !modeKnown_)) {
    out += s_.resetModes;
    mode_ = TerminalColors{};
    modeKnown_ = true;
  }
  const std::string* move = &Cup(x, y);
  if (y == curY_ && curX_ >= 0 && !s_.columnAddress.empty() && Column(x).size() < move->size())
    move = &Column(x);
  out += *move;
  curX_ = x;
  curY_ = y;
}

void TermOutput::SetLook(std::uint8_t attr, std::string& out) {
  const TerminalColors& next = looks_[attr];
  if (modeKnown_ && next == mode_) return;
  // Modes are turned off only all together, which resets the colours too.
  if (!modeKnown_ || (mode_.bold && !next.bold) || (mode_.reverse && !next.reverse) ||
      (mode_.underline && !next.underline)) {
    out += s_.resetModes;
    mode_ = TerminalColors{};
  }
  if (next.bold && !mode_.bold) out += s_.bold;
  if (next.reverse && !mode_.reverse) out += s_.reverse;
  if (next.underline && !mode_.underline) out += s_.underline;
  // setf and setb number the colours as the PC does; MapAttribute gives ANSI.
  auto number = [&](short ansi) { return s_.pcColourOrder ? PcOrder(ansi) : ansi; };
  if (next.fg >= 0 && next.fg != mode_.fg)
    out += Made(foreground_[static_cast<std::size_t>(next.fg)], s_.setForeground, number(next.fg), 0);
  if (next.bg >= 0 && next.bg != mode_.bg)
    out += Made(background_[static_cast<std::size_t>(next.bg)], s_.setBackground, number(next.bg), 0);
  mode_ = next;
  modeKnown_ = true;
}

bool TermOutput::Erases(Cell c, int n) const {
  if (s_.eraseChars.empty() || static_cast<std::size_t>(n) <= eraseCost_) return false;
  if (c.ch != ' ' && c.ch != 0) return false;  // both show as a blank
  const TerminalColors& look = looks_[c.attr];
  // An erased cell has the background colour only where the terminal
  // erases in colour; reverse and underline would not show on it.
  return (s_.colors == 0 || s_.eraseInColour) && !look.reverse && !look.underline;
}

void TermOutput::WriteRun(const Cell* row, int from, int to, int y, std::string& out) {
  // Writing the screen's last cell would scroll a terminal whose margins
  // wrap at once: that cell is left as it is there.
  if (s_.lastCellScrolls && y == height_ - 1 && to == width_) --to;
  int x = from;
  while (x < to) {
    const Cell c = row[x];
    SetLook(c.attr, out);
    int n = 1;
    while (x + n < to && row[x + n] == c) ++n;
    if (Erases(c, n)) {
      out += Made(erases_[static_cast<std::size_t>(n)], s_.eraseChars, n, 0);
      // Erasing leaves the cursor where it is: at the end of the run it
      // stays there, else it moves past the erased cells.
      curX_ = x;
      x += n;
      if (x == to) return;
      MoveTo(x, y, out);
      continue;
    }
    if (repeatCost_ > 0 && static_cast<std::size_t>(n) > repeatCost_ && Repeatable(c.ch)) {
      std::string repeat = s_.format(s_.repeatChar, c.ch, n);
      if (repeat.size() < static_cast<std::size_t>(n)) {
        out += repeat;
        x += n;
        continue;
      }
    }
    const Glyph& g = glyphs_[c.ch];
    for (int i = 0; i < n; ++i) out.append(g.bytes, g.size);
    x += n;
  }
  // Past the last column the cursor waits at the margin or has wrapped,
  // depending on the terminal: its place is not known.
  curX_ = x < width_ ? x : -1;
  if (curX_ < 0) curY_ = -1;
}

std::size_t TermOutput::GapCost(const Cell* row, int from, int to) const {
  std::size_t cost = 0;
  std::uint8_t attr = row[from].attr;
  for (int x = from; x < to; ++x) {
    cost += glyphs_[row[x].ch].size;
    if (row[x].attr != attr) cost += kLookCost, attr = row[x].attr;
  }
  return cost;
}

void TermOutput::Update(const std::vector<Cell>& cells, int cursorX, int cursorY, bool cursorVisible,
                        std::string& out) {
  if (cells.size() != shown_.size()) return;
  if (!cursorVisible && cursorShown_ != 0) {
    out += s_.cursorOff;
    cursorShown_ = 0;
  }
  const auto w = static_cast<std::size_t>(width_);
  int wrappedRow = -1;  // the row of a write that ended at the margin
  for (int y = 0; y < height_; ++y) {
    const Cell* row = &cells[static_cast<std::size_t>(y) * w];
    Cell* shown = &shown_[static_cast<std::size_t>(y) * w];
    // Most rows of an update are as they were: one comparison says so.
    if (known_ && std::memcmp(row, shown, w * sizeof(Cell)) == 0) continue;
    auto changed = [&](int x) { return !known_ || row[x] != shown[x]; };
    int x = 0;
    while (x < width_) {
      if (!changed(x)) {
        ++x;
        continue;
      }
      // The run goes on over a gap of unchanged cells where writing them
      // again costs less than moving past them.
      int end = x + 1;
      while (end < width_) {
        int next = end;
        while (next < width_ && !changed(next)) ++next;
        if (next == width_) break;
        if (next > end && GapCost(row, end, next) >= MoveCost(next, y)) break;
        end = next + 1;
      }
      MoveTo(x, y, out);
      WriteRun(row, x, end, y, out);
      if (curY_ < 0) wrappedRow = y;
      x = end;
    }
    std::memcpy(shown, row, w * sizeof(Cell));
  }
  known_ = true;
  // A cursor that cannot be hidden is not left past the margin, where a
  // terminal may show it a column further out: it goes back onto the last cell.
  if (!cursorVisible && s_.cursorOff.empty() && wrappedRow >= 0 && curY_ < 0) MoveTo(width_ - 1, wrappedRow, out);
  if (cursorVisible) {
    MoveTo(cursorX, cursorY, out);
    if (cursorShown_ != 1) {
      out += s_.cursorOn;
      cursorShown_ = 1;
    }
  }
}

}  // namespace screen
