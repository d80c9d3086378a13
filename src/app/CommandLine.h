#pragma once
// The command line: an optional game number 0-9 names the saved game to
// open; options (--help, --version and the commands without a screen) are
// answered before anything else.
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The usage message of the box: two lines, both centred.
extern const std::string kUsageText;

// What --help prints: the usage, the main keys, the files read and written
// and where VARNOK.CFG is looked for.
extern const std::string_view kHelpText;
// What --version prints.
extern const std::string_view kVersionText;
// The usage alone, printed to standard error for a bad argument without a
// terminal, and for an option the program does not know.
extern const std::string_view kUsageLines;

// "QUICKSAV.SAV" for 0, "GAME<n>.SAV" for 1-9 (the number written back
// without leading zeros, so "05" names GAME5.SAV); nullopt when the argument
// is not a whole number or lies outside 0-9.
std::optional<std::string> GameNameForArgument(std::string_view arg);

// What the first argument asks for: a game (none, or a number), options
// (it begins with "--", or is -h or -V: the commands without a screen,
// --help and --version), or nothing the program knows.
enum class ArgumentKind { Game, Options, Bad };
ArgumentKind KindOfArgument(std::string_view arg);

}  // namespace app
