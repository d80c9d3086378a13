#pragma once
// Small readers of the memory screen for the shell's tests.
#include <string>
#include <string_view>

#include "support/MessageBoxText.h"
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

using test::MessageText;

}  // namespace apptest
