#pragma once
// Reads the open message box off the memory screen (80x25: the box stands
// at rows 7 to 14, its text in rows 9 to 11, columns 23 to 57).
#include <string>
#include <vector>

#include "support/UiHarness.h"

namespace controlstest {

// The box's text rows without the blanks that centre them and without the
// empty rows after the text; nothing while no box is open.
inline std::vector<std::string> BoxText(test::UiHarness& ui) {
  std::vector<std::string> rows;
  if (ui.App().TopView() == &ui.App()) return rows;
  for (int y = 9; y < 12; ++y) {
    std::string row = ui.Row(y).substr(23, 35);
    const auto first = row.find_first_not_of(' ');
    row = first == std::string::npos ? std::string() : row.substr(first, row.find_last_not_of(' ') - first + 1);
    rows.push_back(row);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace controlstest
