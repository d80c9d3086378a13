#pragma once
// The number format of the type specifications, on screen and in reports.
#include <string>

namespace gamedata {

// value in decimal, right-aligned in three places with leading blanks, then
// mark: "  9*", " 12 ". A value above 999 keeps all its digits, so the text
// is longer than four characters and still reads true.
std::string NumText(unsigned value, char mark);

}  // namespace gamedata
