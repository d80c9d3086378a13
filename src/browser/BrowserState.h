#pragma once
// The browser's program-wide state: the order and class of the list shown,
// the last text searched for and the class of the type last formatted by the
// specifications view. The order and the search text outlive the browser;
// ResetBrowserState puts everything back to how the program starts.
#include <cstdint>
#include <string>

namespace browser {

// Sort order 0..6 (kSortDescription ... kSortGrade), kept between openings.
extern std::uint16_t BrowserSortBy;
// 0: all classes; k: class k - 1. Set anew at every opening.
extern std::uint16_t BrowserClassFilter;
// The last non-empty text searched for.
extern std::string LastSearchText;
// UnitClass of the record FillSpecs filled in last.
extern std::uint16_t SpecsClass;

void ResetBrowserState();

}  // namespace browser
