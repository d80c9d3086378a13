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
  bool operator==(const TerminalColors&) const = default;
};

// `colors` is the terminal's colour count. With 16 or more every PC colour
// has its own; with 8, bold stands in for a bright foreground and a bright
// background is folded down to its dark form; with none, bold marks bright
// text and reverse video a background lighter than the text.
TerminalColors MapAttribute(std::uint8_t attr, int colors);

}  // namespace screen
