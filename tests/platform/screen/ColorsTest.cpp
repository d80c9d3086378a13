#include "platform/screen/Colors.h"

#include <gtest/gtest.h>

namespace screen {
namespace {

TerminalColors Colors(short fg, short bg, bool bold = false, bool reverse = false) {
  TerminalColors c;
  c.fg = fg;
  c.bg = bg;
  c.bold = bold;
  c.reverse = reverse;
  return c;
}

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
      // No colour: bold and reverse only.
      {0x70, 0, Colors(-1, -1, false, true)},
      {0x07, 0, Colors(-1, -1)},
      {0x1F, 0, Colors(-1, -1, true)},
      {0x71, 0, Colors(-1, -1, false, true)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MapAttribute(c.attr, c.colors), c.expected)
        << std::hex << int{c.attr} << " with " << std::dec << c.colors << " colours";
}

}  // namespace
}  // namespace screen
