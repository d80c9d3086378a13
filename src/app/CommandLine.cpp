/*
 * Decides what the first command-line argument means and holds the texts that answer it.
 * KindOfArgument sorts the argument into options, a game or nothing known, and asks
 * GameNameForArgument about numbers, so the two cannot disagree on which ones name a game.
 * GameNameForArgument parses with ParseInt16 and then narrows the range to 0-9. Nothing here looks
 * at the disk: whether the named game exists is left to the caller.
 */
#include "app/CommandLine.h"

#include <cstdint>
#include <limits>

namespace app {

const std::string kUsageText =
    "Usage: VARNOK n\r\x03where n is the number (0-9) of a game in the current directory.";

const std::string_view kUsageLines =
    "Usage: varnok [n]\n"
    "       varnok --report [--raw] [--table PATH] GAME\n"
    "       varnok --types [--class NAME] [--sort ORDER] [--raw] [--table PATH]\n"
    "       varnok --diff [--table PATH] OLD NEW\n"
    "       varnok --json [--table PATH] GAME\n"
    "       varnok --help | --version\n"
    "Opens GAMEn.SAV of the current directory (0: QUICKSAV.SAV); without n,\n"
    "the Open dialog lists the saved games. The other forms write to standard\n"
    "output and open no screen; see varnok --help.\n";

// The usage lines at the top repeat kUsageLines word for word, and the key list repeats shortcuts
// set in TEditorApp::InitMenuBar, so a new option or a changed key has to be edited in each place.
const std::string_view kHelpText =
    "Usage: varnok [n]\n"
    "       varnok --report [--raw] [--table PATH] GAME\n"
    "       varnok --types [--class NAME] [--sort ORDER] [--raw] [--table PATH]\n"
    "       varnok --diff [--table PATH] OLD NEW\n"
    "       varnok --json [--table PATH] GAME\n"
    "       varnok --help | --version\n"
    "Varnok edits a saved game of Fantasy General in place, in the terminal.\n"
    "\n"
    "  n              open GAMEn.SAV of the current directory (0: QUICKSAV.SAV);\n"
    "                 without n, the Open dialog lists the saved games\n"
    "  --report GAME  print the game report of GAME (a path, or a number as n)\n"
    "  --types        print the unit types' specifications, of the class\n"
    "                 --class NAME (All, the default, or a class) in the order\n"
    "                 --sort ORDER (Description, the default, Melee, Missile,\n"
    "                 Skirmish, Armor, Movement or Grade)\n"
    "  --diff OLD NEW list the fields that differ between two saved games; the\n"
    "                 status is 0 when none does, 1 when some do, 2 on trouble\n"
    "  --json GAME    print GAME as a JSON document\n"
    "  --raw          the report's bytes as Print writes them to a file (code\n"
    "                 page 437, CR LF, form feeds), never to a terminal\n"
    "  --table PATH   read this equipment table, not the one VARNOK.CFG names\n"
    "  --report, --types, --diff and --json write only to standard output: no\n"
    "  screen, no file written, the games read as they are on the disk.\n"
    "  -h, --help     print this help and exit\n"
    "  -V, --version  print the version and exit\n"
    "\n"
    "Main keys:\n"
    "  F1             the keys of the screen in front\n"
    "  F10            the menu bar (Alt+F the File menu, Alt+H the Help menu)\n"
    "  Ctrl-O         open a saved game        Ctrl-S  save it\n"
    "  Ctrl-P         print the game report    Ctrl-B  browse the unit types\n"
    "  Ctrl-Z         undo an edit             Ctrl-R  redo it\n"
    "  Ctrl-D         the Changes window: what a save would change, with Undo,\n"
    "                 Redo, Revert... (back to the file) and OK\n"
    "  Alt-X          exit (asks first to save a changed game)\n"
    "  Tab, Shift+Tab the next, the previous field; Alt+letter the field or\n"
    "                 button of that highlighted letter; Enter the default\n"
    "                 button; Esc cancels\n"
    "\n"
    "Files:\n"
    "  VARNOK.CFG     one line, the full path of MAGEQUIP.DAT; looked for beside\n"
    "                 the program, then in $XDG_CONFIG_HOME/varnok/VARNOK.CFG\n"
    "                 (by default ~/.config/varnok/VARNOK.CFG)\n"
    "  MAGEQUIP.DAT   the game's equipment table, read at start, never written\n"
    "  *.SAV          the saved games; Save patches only the edited fields\n"
    "  GAME3.SAV.bak  the game as it was before the first save of an opening\n"
    "  .GAME3.SAV.journal\n"
    "                 the bytes a save overwrites, while it runs\n"
    "  GAME3.SAV.save the unsaved changes, kept when a signal ends the program\n"
    "\n"
    "See varnok(1) for the messages and what to do about them.\n";

// VARNOK_VERSION has to be a string literal, because it is joined to its neighbours at compile
// time.
const std::string_view kVersionText = "varnok " VARNOK_VERSION "\n";

namespace {

// Decimal text to a 16-bit signed number: an optional sign and at least one
// digit, nothing else, no overflow.
std::optional<std::int16_t> ParseInt16(std::string_view text) {
  // The sign is taken off first and applied after the loop, which therefore accepts digits only; a
  // second sign, as in "+-5", is refused there.
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Tested after the sign is removed, so a lone "-" or "+" is refused as well as empty text.
  if (text.empty()) return std::nullopt;
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked at each digit, so value is at most 32768 before the next multiplication and long
    // cannot overflow, however many digits follow. One more than the maximum passes here because
    // its negative, -32768, still fits.
    if (value > std::numeric_limits<std::int16_t>::max() + 1L) return std::nullopt;
  }
  if (negative) value = -value;
  // Catches the 32768 the loop let through when it had no minus sign: "32768" is refused, "-32768"
  // is kept.
  if (value > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

}  // namespace

ArgumentKind KindOfArgument(std::string_view arg) {
  // A single dash does not make an option, apart from -h and -V: "-5" goes on to be parsed as a
  // number, lies outside 0-9 and ends as Bad.
  if (arg.starts_with("--") || arg == "-h" || arg == "-V") return ArgumentKind::Options;
  // Empty text needs its own test, since GameNameForArgument gives nullopt for it and it would
  // otherwise count as Bad.
  if (arg.empty() || GameNameForArgument(arg)) return ArgumentKind::Game;
  return ArgumentKind::Bad;
}

std::optional<std::string> GameNameForArgument(std::string_view arg) {
  const std::optional<std::int16_t> n = ParseInt16(arg);
  // The range is tested on the parsed value, not the text: "-0" and "+0" are 0 and pass, "10" does
  // not.
  if (!n || *n < 0 || *n > 9) return std::nullopt;
  if (*n == 0) return std::string("QUICKSAV.SAV");
  return "GAME" + std::to_string(*n) + ".SAV";
}

}  // namespace app
