#pragma once
// PC attribute bytes to terminal colours. The attribute keeps the PC's order
// (low nibble foreground, high nibble background, bit 3 bright; 0 black,
// 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey); ANSI swaps
// blue with red and cyan with brown (0 black, 1 red, 2 green, 3 yellow,
// 4 blue, 5 magenta, 6 cyan, 7 white), and bright colours are 8-15.
#include <cstdint>

namespace screen {

struct TerminalColors {
  short fg = -1;  // ANSI colour number; -1 where the terminal has no colour
  short bg = -1;
  bool bold = false;
  bool reverse = false;
  bool underline = false;
  bool operator==(const TerminalColors&) const = default;
};

// `colors` is the terminal's colour count. With 16 or more every PC colour
// has its own; with 8, bold stands in for a bright foreground and a bright
// background is folded down to its dark form. With none, what the colours
// told apart is kept by reverse, bold and underline: a background lighter
// than green (the grey of menus and dialogs, the cyan of lists and
// clusters) is reverse video, so the green of a selected menu item or a
// button is not; bright text is bold, but for the dark grey of greyed
// items; the hot letters' red and yellow and the focus's bright white on
// those backgrounds are underlined (a focused field, list entry or button).
TerminalColors MapAttribute(std::uint8_t attr, int colors);

}  // namespace screen
