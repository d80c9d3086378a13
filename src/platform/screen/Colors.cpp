/*
 * Turns one PC attribute byte into terminal colours and styles, taking one of three branches by
 * colour count; fields a branch leaves alone keep their defaults, so without colour fg and bg stay
 * -1.
 */
#include "platform/screen/Colors.h"

namespace screen {
namespace {

// Exchanges bits 0 and 2: 1 becomes 4, 6 becomes 3.
constexpr short kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

short Ansi(int pc, bool keepBright) {
  auto base = kPcToAnsi[pc & 7];
  // Bright red, 12, gives 9, or 1 when brightness is dropped.
  return static_cast<short>(keepBright && (pc & 8) ? base + 8 : base);
}

// Rough lightness of a PC colour: green counts most, blue least.
int Lightness(int pc) { return (pc & 8) + (pc & 2 ? 4 : 0) + (pc & 4 ? 2 : 0) + (pc & 1); }

}  // namespace

TerminalColors MapAttribute(std::uint8_t attr, int colors) {
  int fg = attr & 0x0F;
  int bg = attr >> 4;
  TerminalColors out;
  if (colors >= 16) {
    out.fg = Ansi(fg, true);
    out.bg = Ansi(bg, true);
  } else if (colors >= 8) {
    out.fg = Ansi(fg, false);
    out.bg = Ansi(bg, false);
    out.bold = (fg & 8) != 0;
  } else {
    constexpr int kGreen = 2, kCyan = 3, kRed = 4, kGrey = 7, kDarkGrey = 8, kYellow = 14, kWhite = 15;
    const bool hot = fg == kRed || fg == kYellow;
    // Green weighs 4, cyan 5 and grey 7, so cyan and grey reverse but green does not.
    out.reverse = Lightness(bg) > Lightness(kGreen);
    out.bold = (fg & 8) != 0 && fg != kDarkGrey;
    out.underline = ((hot || fg == kWhite) && (bg == kGreen || bg == kCyan)) || (hot && bg == kGrey);
  }
  return out;
}

}  // namespace screen
