#pragma once
// Small readers of the memory screen for the shell's tests.
#include <string>
#include <string_view>

#include "support/UiHarness.h"

namespace apptest {

// True when text appears on some row of the screen.
inline bool OnScreen(test::UiHarness& ui, std::string_view text) {
  for (const std::string& row : ui.Screen()) {
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

// The columns [x, x + w) of row y.
inline std::string Cut(test::UiHarness& ui, int x, int y, int w) {
  return ui.Row(y).substr(static_cast<std::size_t>(x), static_cast<std::size_t>(w));
}

// The text of a centred line in columns [x, x + w) of row y: true when it is
// text with as many blanks before as after it (one more after, for an odd
// remainder).
inline bool CentredAt(test::UiHarness& ui, int x, int y, int w, std::string_view text) {
  const std::string cells = Cut(ui, x, y, w);
  const int before = (w - static_cast<int>(text.size())) / 2;
  return cells == std::string(static_cast<std::size_t>(before), ' ') + std::string(text) +
                      std::string(static_cast<std::size_t>(w - before - static_cast<int>(text.size())), ' ');
}

// The text of the message box over the 80x25 screen (its text area is
// columns 23-57 from row 9 to above the buttons), rows trimmed and joined by blanks, so that a
// message wrapped at a blank reads as it was given.
inline std::string MessageText(test::UiHarness& ui) {
  const int height = ui.Row(14)[20] == '\xC8' ? 8 : 9;  // where the bottom frame is
  std::string text;
  for (int y = 9; y < 7 + height - 3; ++y) {
    std::string row = Cut(ui, 23, y, 35);
    const std::size_t first = row.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    row = row.substr(first, row.find_last_not_of(' ') - first + 1);
    if (!text.empty()) text += ' ';
    text += row;
  }
  return text;
}

}  // namespace apptest
