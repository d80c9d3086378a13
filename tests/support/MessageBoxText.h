#pragma once
// Reads the open message box off an 80x25 memory screen: the box stands at
// rows 7 to 14 (15 when it is 9 rows high), its text area at columns 23 to 57
// from row 9 to the row above the buttons.
#include <string>
#include <vector>

#include "support/UiHarness.h"

namespace test {

// The text rows from firstRow on (three rows), without the blanks that
// centre them and without the empty rows after the text; nothing while no
// box is open.
inline std::vector<std::string> BoxText(UiHarness& ui, int firstRow = 9) {
  std::vector<std::string> rows;
  if (ui.App().TopView() == &ui.App()) return rows;
  for (int y = firstRow; y < firstRow + 3; ++y) {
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
  const int height = ui.Row(14)[20] == '\xC8' ? 8 : 9;  // where the bottom frame is
  std::string text;
  for (int y = 9; y < 7 + height - 3; ++y) {
    std::string row = ui.Row(y).substr(23, 35);
    const std::size_t first = row.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    row = row.substr(first, row.find_last_not_of(' ') - first + 1);
    if (!text.empty()) text += ' ';
    text += row;
  }
  return text;
}

}  // namespace test
