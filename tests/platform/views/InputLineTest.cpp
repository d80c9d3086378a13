// Input lines: editing keys, selection, scrolling, the data record.
#include <gtest/gtest.h>

#include <cstring>

#include "ControlTestFixture.h"
#include "platform/screen/Colors.h"
#include "platform/views/InputLine.h"

namespace {

using views_test::ControlTest;

// Drops digits, as a filter hook may.
class LettersOnly : public tv::TInputLine {
 public:
  using TInputLine::TInputLine;
  // Typing goes through this filter but SetData does not: typing a, 1, b leaves "ab", while the
  // record test loads "0123456789AB" with its digits intact.
  bool AcceptChar(char c) override { return c < '0' || c > '9'; }
};

class InputLineTest : public ControlTest {
 protected:
  // The line shows 8 characters between its two end cells.
  InputLineTest() { line = Add(new LettersOnly({2, 2, 12, 3}, 12)); }
  // The text goes in before the line is selected, so each test begins with the whole text selected
  // and the cursor after it; a test that wants no selection sends Home or End first.
  void Start(std::string_view text) {
    line->SetText(text);
    line->Select();
    ui.Run();
  }
  LettersOnly* line;
};

struct EditCase {
  const char* name;
  std::string initial;  // the line is selected with this text: all of it selected
  std::vector<std::uint16_t> keys;
  std::string text;
  // An index into the text, not a screen cell: 0 is before the first character.
  int cursor;
};

// Builds a key code with the scan code in the high byte and the character in the low one. The cast
// to an unsigned byte keeps a character above 0x7F from sign-extending over the scan code.
std::uint16_t Ch(char c) {
  return static_cast<std::uint16_t>(screen::ScanCodeOf(c) << 8 | static_cast<std::uint8_t>(c));
}

// The fixture already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class InputLineEditTest : public InputLineTest, public testing::WithParamInterface<EditCase> {};

TEST_P(InputLineEditTest, Edits) {
  const EditCase& c = GetParam();
  Start(c.initial);
  // The keys are only queued here; the Run after the loop handles them in order.
  for (auto k : c.keys) ui.Key(k);
  ui.Run();
  EXPECT_EQ(line->data, c.text);
  EXPECT_EQ(line->curPos, c.cursor);
}

using namespace screen;
// Most rows start with End or Home because the first key otherwise acts on the full selection.
// LeftThenBackspace: End puts the cursor at 3, Left at 2, Backspace removes 'b' and leaves it at
// 1. MaxLenStopsTyping: 11 characters take 'l' as the twelfth, and 'm' is dropped.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputLineEditTest,
    testing::Values(
        EditCase{"TypingIntoEmpty", "", {Ch('a'), Ch('b')}, "ab", 2},
        EditCase{"TypingReplacesSelectAll", "old", {Ch('n')}, "n", 1},
        EditCase{"BackspaceDeletesSelection", "old", {kbBack}, "", 0},
        EditCase{"EndKeepsTextAndAppends", "old", {kbEnd, Ch('x')}, "oldx", 4},
        EditCase{"HomeThenInsert", "old", {kbHome, Ch('x')}, "xold", 1},
        EditCase{"LeftThenBackspace", "abc", {kbEnd, kbLeft, kbBack}, "ac", 1},
        EditCase{"DelAtCursor", "abc", {kbHome, kbDel}, "bc", 0},
        EditCase{"DelAtEndDoesNothing", "abc", {kbEnd, kbDel}, "abc", 3},
        EditCase{"BackspaceAtStartDoesNothing", "abc", {kbHome, kbBack}, "abc", 0},
        EditCase{"LeftStopsAtStart", "ab", {kbHome, kbLeft, kbLeft}, "ab", 0},
        EditCase{"RightStopsAtEnd", "ab", {kbEnd, kbRight}, "ab", 2},
        EditCase{"InsToggleOverwrites", "abc", {kbHome, kbIns, Ch('x'), Ch('y')}, "xyc", 2},
        EditCase{"OverwriteAtEndAppends", "ab", {kbEnd, kbIns, Ch('x')}, "abx", 3},
        EditCase{"CtrlYClears", "abc", {kbEnd, kbCtrlY}, "", 0},
        EditCase{"MaxLenStopsTyping", "abcdefghijk", {kbEnd, Ch('l'), Ch('m')}, "abcdefghijkl", 12},
        EditCase{"ControlCharactersNotInserted", "", {kbCtrlA, Ch('a')}, "a", 1},
        EditCase{"HighBytesInserted", "", {0x0082, 0x00E9}, "\x82\xE9", 2},
        EditCase{"FilterDropsCharacter", "", {Ch('a'), Ch('1'), Ch('b')}, "ab", 2}),
    [](const testing::TestParamInfo<EditCase>& p) { return p.param.name; });

TEST_F(InputLineTest, LeavesTabAndEnterToTheDialog) {
  Start("abc");
  tv::TEvent e;
  for (std::uint16_t key : {kbTab, kbEnter, kbEsc}) {
    // Set anew for each key, since a handler that takes an event clears it; the event still being
    // evKeyDown afterwards shows that the line left it for its owner.
    e.what = tv::evKeyDown;
    e.keyDown.keyCode = key;
    line->HandleEvent(e);
    EXPECT_EQ(e.what, tv::evKeyDown) << std::hex << key;
  }
}

TEST_F(InputLineTest, SelectionGainSelectsAllAndShowsIt) {
  Start("abc");
  EXPECT_EQ(line->selStart, 0);
  EXPECT_EQ(line->selEnd, 3);
  // Cell 0 is the left end cell, so character i stands in cell i + 1 - firstPos: "abc" fills cells
  // 1 to 3, and cell 4 is the first one past the selection.
  EXPECT_EQ(Attr(line, 1), DialogColor(20));
  EXPECT_EQ(Attr(line, 4), DialogColor(19));
  Key(kbHome);  // a cursor key drops the selection
  EXPECT_EQ(line->selStart, line->selEnd);
  EXPECT_EQ(Attr(line, 1), DialogColor(19));
}

// On a terminal without colours (vt100) the looks are reverse, bold and
// underline: a focused line is bold and underlined, its selection reverse
// and bold, an unfocused line bold.
TEST_F(InputLineTest, WithoutColoursTheFocusStillShows) {
  ui.Driver().SetColours(0);
  // There only to take the focus away from the line at the end.
  auto* other = Add(new tv::TInputLine({2, 4, 12, 5}, 12));
  auto look = [this](int x) { return screen::MapAttribute(Attr(line, x), 0); };
  Start("abc");
  EXPECT_TRUE(look(1).bold && !look(1).underline && look(1).reverse) << "the selection";
  EXPECT_TRUE(look(5).bold && look(5).underline && !look(5).reverse) << "the rest of the field";
  Key(kbEnd);
  EXPECT_TRUE(look(1).bold && look(1).underline && !look(1).reverse) << "focused, nothing selected";
  other->Select();
  ui.Run();
  EXPECT_TRUE(look(1).bold && !look(1).underline && !look(1).reverse) << "not focused";
}

TEST_F(InputLineTest, ScrollsWithArrowsAtTheEnds) {
  // 12 characters in 8 visible cells; the cursor after the end stands in
  // the last cell.
  Start("abcdefghijkl");
  EXPECT_EQ(line->firstPos, 4);
  // The literal is split because a hex escape takes in every hex digit after it, and 'e' and 'f'
  // are hex digits.
  EXPECT_EQ(Text(line), "\x11" "efghijkl ");
  EXPECT_EQ(Attr(line, 0), DialogColor(21));
  EXPECT_EQ(ui.Driver().CursorX(), At(line, 9).x);

  Key(kbHome);
  EXPECT_EQ(line->firstPos, 0);
  EXPECT_EQ(Text(line), " abcdefgh\x10");
  EXPECT_EQ(Attr(line, 9), DialogColor(21));
  EXPECT_EQ(ui.Driver().CursorX(), At(line, 1).x);

  // Nine steps put the cursor at 9, which would be cell 10 with firstPos 0. Scrolling by one
  // brings it back to cell 9, the right end cell, with text hidden on both sides.
  for (int i = 0; i < 9; ++i) ui.Key(kbRight);
  ui.Run();
  EXPECT_EQ(line->firstPos, 1);
  EXPECT_EQ(Text(line), "\x11" "bcdefghi\x10");
}

// A selection scrolled out of its start, replaced by typing: the line
// scrolls back so that the typed text shows from its first character.
TEST_F(InputLineTest, TypingOverAScrolledSelectionShowsItsStart) {
  Start("abcdefghijkl");
  ASSERT_EQ(line->firstPos, 4);
  // The 'n' replaces all 12 characters, so the old firstPos of 4 would lie past the new text and
  // hide it.
  ui.Type("no").Run();
  EXPECT_EQ(line->data, "no");
  EXPECT_EQ(line->firstPos, 0);
  EXPECT_EQ(Text(line), " no       ");
  EXPECT_EQ(ui.Driver().CursorX(), At(line, 3).x);
}

TEST_F(InputLineTest, MouseDragSelects) {
  Start("abcdef");
  // Cells 2 and 5 are positions 1 and 4. The end is exclusive, so "bcd" is selected and the typed
  // X turns "abcdef" into "aXef".
  ui.Mouse(screen::InputKind::MouseDown, At(line, 2).x, At(line, 2).y)
      .Mouse(screen::InputKind::MouseMove, At(line, 5).x, At(line, 5).y)
      .Mouse(screen::InputKind::MouseUp, At(line, 5).x, At(line, 5).y)
      .Run();
  EXPECT_EQ(line->selStart, 1);
  EXPECT_EQ(line->selEnd, 4);
  EXPECT_EQ(line->curPos, 4);
  ui.Type("X").Run();
  EXPECT_EQ(line->data, "aXef");
}

TEST_F(InputLineTest, ClickOnLeftArrowScrollsBack) {
  Start("abcdefghijkl");
  // Cell 0 holds the arrow while firstPos is above 0; one click moves it from 4 to 3 and leaves
  // the text alone.
  Click(line, 0);
  EXPECT_EQ(line->firstPos, 3);
  EXPECT_EQ(line->data, "abcdefghijkl");
}

TEST_F(InputLineTest, DataRecordIsTextPaddedWithNuls) {
  Start("abc");
  // The record is maxLen plus one byte for a closing NUL: 12 + 1.
  ASSERT_EQ(line->DataSize(), 13u);
  char rec[13];
  // Filled with a non-zero byte so that the comparison proves GetData writes the padding up to the
  // last byte.
  std::memset(rec, 'z', sizeof rec);
  line->GetData(rec);
  EXPECT_EQ(std::string(rec, sizeof rec), std::string("abc") + std::string(10, '\0'));

  char in[13];
  std::memcpy(in, "0123456789ABC", 13);  // no NUL: only maxLen bytes are taken
  line->SetData(in);
  EXPECT_EQ(line->data, "0123456789AB");
  EXPECT_EQ(line->selEnd, 12);
  // The text ends at the first NUL; the bytes after it are ignored.
  std::memcpy(in, "xy\0zzzzzzzzzz", 13);
  line->SetData(in);
  EXPECT_EQ(line->data, "xy");
}

}  // namespace
