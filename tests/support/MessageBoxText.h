#pragma once
// Reads the open message box off an 80-column memory screen: the box stands at
// columns 20 to 59, centred over the desktop (rows 7 to 14 when it is 8 rows
// high), its text area at columns 23 to 57 from its third row to the row
// above the buttons.
#include <string>
#include <utility>
#include <vector>

#include "support/UiHarness.h"

namespace test {

// The rows of the box's frame, top and bottom; {-1, -1} when none is shown.
inline std::pair<int, int> BoxFrameRows(UiHarness& ui) {
  const std::vector<std::string> screen = ui.Screen();
  const auto rows = static_cast<int>(screen.size());
  for (int top = 0; top < rows; ++top) {
    const std::string& row = screen[static_cast<std::size_t>(top)];
    if (row.size() < 60 || row[20] != '\xC9' || row[59] != '\xBB') continue;
    for (int bottom = top + 1; bottom < rows; ++bottom) {
      if (screen[static_cast<std::size_t>(bottom)][20] == '\xC8') return {top, bottom};
    }
  }
  return {-1, -1};
}

// The text rows of the box, without the blanks that centre them and without
// the empty rows after the text; nothing while no box is open.
inline std::vector<std::string> BoxText(UiHarness& ui) {
  std::vector<std::string> rows;
  if (ui.App().TopView() == &ui.App()) return rows;
  const auto [top, bottom] = BoxFrameRows(ui);
  for (int y = top + 2; top >= 0 && y < bottom - 2; ++y) {
    std::string row = ui.Row(y).substr(23, 35);
    const auto first = row.find_first_not_of(' ');
    row = first == std::string::npos ? std::string() : row.substr(first, row.find_last_not_of(' ') - first + 1);
    rows.push_back(row);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

// The whole text of the box, its non-empty rows joined by blanks, so that a
// message wrapped at a blank reads as it was given.
inline std::string MessageText(UiHarness& ui) {
  std::string text;
  for (const std::string& row : BoxText(ui)) {
    if (row.empty()) continue;
    if (!text.empty()) text += ' ';
    text += row;
  }
  return text;
}

}  // namespace test
