#pragma once
// The command line: an optional game number 0-9 names the saved game to open.
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The usage message: two lines, both centred.
extern const std::string kUsageText;

// "QUICKSAV.SAV" for 0, "GAME<n>.SAV" for 1-9 (the number written back
// without leading zeros, so "05" names GAME5.SAV); nullopt when the argument
// is not a whole number or lies outside 0-9.
std::optional<std::string> GameNameForArgument(std::string_view arg);

}  // namespace app
