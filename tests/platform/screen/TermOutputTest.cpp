// TermOutput on a made-up terminal whose capabilities are readable tags, so
// that each expected update reads as what it does.
#include "platform/screen/TermOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screen {
namespace {

// "%1" and "%2" stand for the parameters; "%c" for the first as a character.
std::string Format(const std::string& cap, int p1, int p2) {
  std::string out;
  for (std::size_t i = 0; i < cap.size(); ++i) {
    if (cap[i] == '%' && i + 1 < cap.size()) {
      const char k = cap[++i];
      if (k == '1') out += std::to_string(p1);
      if (k == '2') out += std::to_string(p2);
      if (k == 'c') out += static_cast<char>(p1);
      continue;
    }
    out += cap[i];
  }
  return out;
}

TerminalStrings Tags() {
  TerminalStrings s;
  s.colors = 16;
  s.cursorAddress = "<%1,%2>";
  s.resetModes = "<0>";
  s.bold = "<b>";
  s.reverse = "<r>";
  s.underline = "<u>";
  s.setForeground = "<f%1>";
  s.setBackground = "<g%1>";
  s.cursorOn = "<on>";
  s.cursorOff = "<off>";
  s.format = Format;
  return s;
}

constexpr int kW = 8, kH = 2;

struct Screen {
  std::vector<Cell> cells = std::vector<Cell>(kW * kH, Cell{'.', 0x07});
  void Text(int x, int y, const std::string& text, std::uint8_t attr) {
    for (std::size_t i = 0; i < text.size(); ++i)
      cells[static_cast<std::size_t>(y * kW + x) + i] = Cell{static_cast<std::uint8_t>(text[i]), attr};
  }
};

std::string Update(TermOutput& out, const Screen& s, int cx = 0, int cy = 0, bool visible = false) {
  std::string bytes;
  out.Update(s.cells, cx, cy, visible, bytes);
  return bytes;
}

TermOutput Started(const TerminalStrings& strings, const Screen& s) {
  TermOutput out(strings);
  out.Resize(kW, kH);
  Update(out, s);
  return out;
}

TEST(TermOutputTest, TheFirstUpdateWritesEveryCellAndLaterOnesOnlyWhatChanged) {
  Screen s;
  s.Text(2, 0, "ab", 0x1E);  // yellow on blue: ANSI 11 on 4
  TermOutput out(Tags());
  out.Resize(kW, kH);
  EXPECT_EQ(Update(out, s), "<off><0,0><0><f7><g0>..<f11><g4>ab<f7><g0>....<1,0>........");
  EXPECT_EQ(Update(out, s), "");
  s.Text(5, 1, "c", 0x07);
  EXPECT_EQ(Update(out, s), "<1,5>c");
}

struct RunCase {
  const char* name;
  int x1, x2;  // the two changed cells of row 0
  const char* expected;
};

// A gap of unchanged cells is written again where that is shorter than a
// move past it ("<0,6>" is five bytes).
TEST(TermOutputTest, AGapIsWrittenAgainOnlyWhereThatIsShorterThanAMove) {
  const RunCase cases[] = {
      {"next to each other", 1, 2, "<0,1>xx"},
      {"a gap of three", 1, 5, "<0,1>x...x"},
      {"a gap of five", 0, 6, "<0,0>x<0,6>x"},
  };
  for (const RunCase& c : cases) {
    Screen s;
    TermOutput out = Started(Tags(), s);
    s.Text(c.x1, 0, "x", 0x07);
    s.Text(c.x2, 0, "x", 0x07);
    EXPECT_EQ(Update(out, s), c.expected) << c.name;
  }
}

TEST(TermOutputTest, LooksChangeByTheFewestStrings) {
  struct Case {
    const char* name;
    std::uint8_t from, to;
    int colors;
    const char* expected;
    bool pcOrder = false;  // setf and setb
  };
  const Case cases[] = {
      {"the foreground only", 0x17, 0x1E, 16, "<f11>"},
      {"the background only", 0x17, 0x27, 16, "<g2>"},
      // setf and setb number yellow 14 and red 4 as the PC does.
      {"the foreground in PC order", 0x17, 0x1E, 16, "<f14>", true},
      {"the background in PC order", 0x17, 0x47, 16, "<g4>", true},
      // Eight colours: bright is bold, and leaving bold resets everything.
      {"bold on", 0x17, 0x1F, 8, "<b>"},
      {"bold off", 0x1F, 0x17, 8, "<0><f7><g4>"},
      // No colour: surfaces are reverse video.
      {"reverse off", 0x70, 0x07, 0, "<0>"},
  };
  for (const Case& c : cases) {
    TerminalStrings t = Tags();
    t.colors = c.colors;
    t.pcColourOrder = c.pcOrder;
    Screen s;
    s.cells.assign(kW * kH, Cell{'a', c.from});
    TermOutput out = Started(t, s);
    s.Text(0, 0, "b", c.to);
    EXPECT_EQ(Update(out, s), std::string("<0,0>") + c.expected + "b") << c.name;
  }
}

TEST(TermOutputTest, LongRunsOfBlanksAreErasedAndOfOneCharacterRepeated) {
  TerminalStrings t = Tags();
  t.eraseChars = "<e%1>";    // erase "<e23>" and move "<23,23>": runs over 12
  t.repeatChar = "%c<x%2>";  // "x<x23>": runs over 6
  t.eraseInColour = true;
  constexpr int kWide = 40;
  std::vector<Cell> cells(kWide, Cell{'.', 0x07});
  TermOutput out(t);
  out.Resize(kWide, 1);
  std::string bytes;
  out.Update(cells, 0, 0, false, bytes);
  auto put = [&](int from, int to, Cell c) {
    for (int x = from; x < to; ++x) cells[static_cast<std::size_t>(x)] = c;
  };
  put(2, 15, Cell{' ', 0x17});      // 13 blanks
  put(15, 22, Cell{'-', 0x17});     // 7 dashes
  put(27, kWide, Cell{' ', 0x17});  // 13 blanks to the row's end
  bytes.clear();
  out.Update(cells, 0, 0, false, bytes);
  // Erasing leaves the cursor: a move past the blanks, none after the last.
  // The five unchanged cells between are shorter than a move past them.
  EXPECT_EQ(bytes, "<0,2><g4><e13><0,15>-<x7><g0>.....<g4><e13>");
}

TEST(TermOutputTest, BlanksAreWrittenWhereErasingWouldLoseWhatTheyShow) {
  TerminalStrings t = Tags();
  t.eraseChars = "<e%1>";
  constexpr int kWide = 20;
  struct Case {
    const char* name;
    bool bce;
    int colors;
    std::uint8_t attr;
  };
  // Without background colour erase the erased cells would be black; a
  // reversed blank shows its foreground.
  const Case cases[] = {{"no colour erase", false, 16, 0x17}, {"reverse", true, 0, 0x70}};
  for (const Case& c : cases) {
    t.eraseInColour = c.bce;
    t.colors = c.colors;
    std::vector<Cell> cells(kWide, Cell{'.', 0x07});
    TermOutput out(t);
    out.Resize(kWide, 1);
    std::string bytes;
    out.Update(cells, 0, 0, false, bytes);
    cells.assign(kWide, Cell{' ', c.attr});
    bytes.clear();
    out.Update(cells, 0, 0, false, bytes);
    EXPECT_EQ(bytes.find("<e"), std::string::npos) << c.name << ": " << bytes;
    EXPECT_NE(bytes.find(std::string(kWide, ' ')), std::string::npos) << c.name;
  }
}

TEST(TermOutputTest, TerminalQuirks) {
  // Margins that wrap at once (am without xenl): writing the screen's last
  // cell would scroll it, so that cell is left alone; the last column of
  // any other row is written.
  TerminalStrings t = Tags();
  t.lastCellScrolls = true;
  Screen s;
  TermOutput out = Started(t, s);
  s.Text(6, 1, "yz", 0x07);
  EXPECT_EQ(Update(out, s), "<1,6>y");
  s.Text(6, 0, "yz", 0x07);
  EXPECT_EQ(Update(out, s), "<0,6>yz");
  // A cursor that cannot be hidden goes back onto the last cell written.
  t = Tags();
  t.cursorOff.clear();
  Screen c;
  TermOutput visible = Started(t, c);
  c.Text(7, 0, "q", 0x07);
  EXPECT_EQ(Update(visible, c), "<0,7>q<0,7>");
  // Moving in reverse is unsafe: modes are reset before the move.
  t = Tags();
  t.colors = 0;
  t.moveInModes = false;
  Screen r;
  TermOutput plain = Started(t, r);
  r.Text(1, 0, "a", 0x70);
  r.Text(7, 0, "b", 0x70);
  EXPECT_EQ(Update(plain, r), "<0,1><r>a<0><0,7><r>b");
}

TEST(TermOutputTest, AHugeScreenMovesWithoutKeepingEveryAddress) {
  constexpr int kSide = 300;
  std::vector<Cell> cells(kSide * kSide, Cell{'.', 0x07});
  TermOutput out(Tags());
  out.Resize(kSide, kSide);
  std::string bytes;
  out.Update(cells, 0, 0, false, bytes);
  cells[static_cast<std::size_t>(299 * kSide + 10)] = Cell{'x', 0x07};
  bytes.clear();
  out.Update(cells, 5, 7, true, bytes);
  EXPECT_EQ(bytes, "<299,10>x<7,5><on>");
}

TEST(TermOutputTest, TheCursorIsShownOrHiddenOnlyWhenThatChanges) {
  Screen s;
  TermOutput out = Started(Tags(), s);
  EXPECT_EQ(Update(out, s, 3, 1, true), "<1,3><on>");
  EXPECT_EQ(Update(out, s, 3, 1, true), "");
  EXPECT_EQ(Update(out, s, 4, 1, true), "<1,4>");
  EXPECT_EQ(Update(out, s, 4, 1, false), "<off>");
  // After Forget everything is sent again, from a reset.
  out.Forget();
  EXPECT_EQ(Update(out, s).substr(0, 15), "<off><0,0><0><f");
}

TEST(TermOutputTest, EveryByteGoesAsItsCodePageGlyphNeverRaw) {
  Screen s;
  TermOutput out = Started(Tags(), s);
  s.Text(0, 0, std::string("\x1B\x07\xB0\x00", 4), 0x07);
  EXPECT_EQ(Update(out, s), "<0,0>\xE2\x86\x90\xE2\x80\xA2\xE2\x96\x91 ");
}

}  // namespace
}  // namespace screen
