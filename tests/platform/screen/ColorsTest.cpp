#include "platform/screen/Colors.h"

#include <gtest/gtest.h>

namespace screen {
namespace {

TerminalColors Colors(short fg, short bg, bool bold = false, bool reverse = false, bool underline = false) {
  TerminalColors c;
  c.fg = fg;
  c.bg = bg;
  c.bold = bold;
  c.reverse = reverse;
  c.underline = underline;
  return c;
}

// Without colour: bold, reverse, underline.
TerminalColors Mono(bool bold, bool reverse, bool underline = false) { return Colors(-1, -1, bold, reverse, underline); }

TEST(ColorsTest, MapsPcAttributesToTerminalColours) {
  struct Case {
    std::uint8_t attr;
    int colors;
    TerminalColors expected;
  };
  const Case cases[] = {
      // 16 colours: blue and red swap, cyan and brown swap, bright is +8.
      {0x07, 16, Colors(7, 0)},
      {0x1F, 16, Colors(15, 4)},   // white on blue
      {0x4E, 16, Colors(11, 1)},   // yellow on red
      {0x30, 16, Colors(0, 6)},    // black on cyan
      {0x06, 16, Colors(3, 0)},    // brown
      {0x2A, 16, Colors(10, 2)},   // bright green on green
      {0x8F, 16, Colors(15, 8)},   // bright background (dark grey)
      {0xF0, 256, Colors(0, 15)},
      {0x5D, 256, Colors(13, 5)},
      // 8 colours: bold for bright text, bright backgrounds folded down.
      {0x1F, 8, Colors(7, 4, true)},
      {0x09, 8, Colors(4, 0, true)},
      {0x9C, 8, Colors(1, 4, true)},
      {0x70, 8, Colors(0, 7)},
      // No colour: grey and cyan surfaces reversed, green and blue ones not.
      {0x70, 0, Mono(false, true)},   // menu, dialog
      {0x07, 0, Mono(false, false)},
      {0x1F, 0, Mono(true, false)},   // input line
      {0x71, 0, Mono(false, true)},   // desktop
      {0x30, 0, Mono(false, true)},   // list, cluster
      {0x20, 0, Mono(false, false)},  // selected menu item, button
      {0x7F, 0, Mono(true, true)},    // active frame, focused label
      // Hot letters underlined on their surface.
      {0x74, 0, Mono(false, true, true)},  // menu
      {0x24, 0, Mono(false, false, true)},  // selected menu item
      {0x7E, 0, Mono(true, true, true)},    // label
      {0x2E, 0, Mono(true, false, true)},   // button
      {0x3E, 0, Mono(true, true, true)},    // cluster
      // Focus: bold and underlined, unlike the unfocused field and the default button.
      {0x2F, 0, Mono(true, false, true)},
      {0x3F, 0, Mono(true, true, true)},
      {0x2B, 0, Mono(true, false)},
      // Greyed: never bold, so not taken for highlighted.
      {0x78, 0, Mono(false, true)},
      {0x28, 0, Mono(false, false)},
      {0x38, 0, Mono(false, true)},
      {0x1E, 0, Mono(true, false)},  // information pane: bold only
  };
  for (const Case& c : cases)
    EXPECT_EQ(MapAttribute(c.attr, c.colors), c.expected)
        << std::hex << int{c.attr} << " with " << std::dec << c.colors << " colours";
}

}  // namespace
}  // namespace screen
