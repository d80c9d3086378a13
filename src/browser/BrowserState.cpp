/*
 * Plain globals that start at zero or empty, the same values ResetBrowserState assigns again.
 */
#include "browser/BrowserState.h"

namespace browser {

std::uint16_t BrowserSortBy = 0;
std::uint16_t BrowserClassFilter = 0;
std::string LastSearchText;
std::uint16_t SpecsClass = 0;

void ResetBrowserState() {
  BrowserSortBy = 0;
  BrowserClassFilter = 0;
  LastSearchText.clear();
  SpecsClass = 0;
}

}  // namespace browser
