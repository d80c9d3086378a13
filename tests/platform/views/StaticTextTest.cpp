// Layout of static texts: line breaks, centring and wrapping at blanks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/views/StaticText.h"

namespace {

// Checks text layout at two levels. Table cases call WrapText directly and compare each row's text
// and left indent with an expected list, so centring shows as a number and not as blanks in the
// text. The fixture test puts a TStaticText on screen, runs the UI and reads the cells back, where
// the indent has become real blanks and short rows are filled to the view's width.
struct WrapCase {
  const char* name;
  std::string text;
  int width;
  int rows;
  std::vector<tv::TTextRow> expected;
};

class WrapTextTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, LaysOutRows) {
  const WrapCase& c = GetParam();
  const std::vector<tv::TTextRow> rows = tv::WrapText(c.text, c.width, c.rows);
  // Must stop the test on a wrong count, since the loop indexes both lists by the size of rows.
  ASSERT_EQ(rows.size(), c.expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].text, c.expected[i].text) << "row " << i;
    EXPECT_EQ(rows[i].indent, c.expected[i].indent) << "row " << i;
  }
}

// A leading \x03 centres: width 9 and "abc" give (9 - 3) / 2 = 3, width 7 and "ab" give 5 / 2 = 2.
// Its literal is split from "abc" because a hex escape would swallow the letters a to f.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTextTest,
    testing::Values(
        WrapCase{"Fits", "Hello", 10, 3, {{"Hello", 0}}},
        WrapCase{"CarriageReturnBreaks", "one\rtwo", 10, 3, {{"one", 0}, {"two", 0}}},
        WrapCase{"LineFeedAfterReturnSkipped", "one\r\ntwo", 10, 3, {{"one", 0}, {"two", 0}}},
        WrapCase{"EmptyLineBetweenReturns", "a\r\rb", 10, 3, {{"a", 0}, {"", 0}, {"b", 0}}},
        WrapCase{"WrapsAtBlank", "alpha beta gamma", 11, 3, {{"alpha beta", 0}, {"gamma", 0}}},
        WrapCase{"WordEndingAtEdgeFits", "abcde fghij", 5, 3, {{"abcde", 0}, {"fghij", 0}}},
        WrapCase{"LongWordIsCut", "abcdefghijkl", 5, 3, {{"abcde", 0}, {"fghij", 0}, {"kl", 0}}},
        WrapCase{"BlanksAtBreakDropped", "ab    cd", 4, 3, {{"ab", 0}, {"cd", 0}}},
        WrapCase{"CentredLine", "\x03" "abc", 9, 1, {{"abc", 3}}},
        WrapCase{"CentringRoundsDown", "\x03" "ab", 7, 1, {{"ab", 2}}},
        WrapCase{"CentringLastsToReturn", "\x03" "aaa bbb\rccc", 5, 3, {{"aaa", 1}, {"bbb", 1}, {"ccc", 0}}},
        WrapCase{"SecondLineCentredByItsOwnMark", "left\r\x03mid", 9, 2, {{"left", 0}, {"mid", 3}}},
        WrapCase{"RowsLimitedToHeight", "a\rb\rc", 4, 2, {{"a", 0}, {"b", 0}}},
        WrapCase{"ControlGlyphsKept", std::string("\x10x\x1F"), 5, 1, {{"\x10x\x1F", 0}}}),
    [](const testing::TestParamInfo<WrapCase>& p) { return p.param.name; });

}  // namespace

#include "ControlTestFixture.h"

namespace {

using views_test::ControlTest;
using StaticTextTest = ControlTest;

TEST_F(StaticTextTest, DrawsWrappedTextInItsColourAndRedrawsNewText) {
  // The view is 12 - 2 = 10 columns by 2 rows, so "Hi" gets (10 - 2) / 2 = 4 blanks before it.
  auto* text = Add(new tv::TStaticText({2, 2, 12, 4}, "\x03" "Hi\rsecond line"));
  ui.Run();
  EXPECT_EQ(Text(text, 0), "    Hi    ");
  EXPECT_EQ(Text(text, 1), "second    ");
  EXPECT_EQ(Attr(text, 0, 0), DialogColor(6));

  text->SetText("new");
  ui.Run();
  EXPECT_EQ(Text(text, 0), "new       ");
  // The shorter text must also wipe the row that "second" occupied.
  EXPECT_EQ(Text(text, 1), "          ");
}

}  // namespace
