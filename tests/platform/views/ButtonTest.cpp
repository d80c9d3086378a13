// Buttons: look, hot keys, the default role, disabled commands, the mouse.
#include <gtest/gtest.h>

#include "ControlTestFixture.h"
#include "platform/views/Button.h"
#include "platform/views/InputLine.h"

namespace {

using views_test::ControlTest;

constexpr std::uint16_t cmFirst = 200;
constexpr std::uint16_t cmSecond = 201;

// The input line takes typed letters, first is the default button and second a normal one.
// Inserting a selectable view makes it current, so second ends up with the focus and tests that
// need it elsewhere select the line themselves.
class ButtonTest : public ControlTest {
 protected:
  ButtonTest() {
    line = Add(new tv::TInputLine({2, 2, 20, 3}, 20));
    first = Add(new tv::TButton({2, 4, 12, 6}, "~F~irst", cmFirst, tv::bfDefault));
    second = Add(new tv::TButton({14, 4, 24, 6}, "~S~econd", cmSecond, tv::bfNormal));
  }
  tv::TInputLine* line;
  tv::TButton* first;
  tv::TButton* second;
};

TEST_F(ButtonTest, DrawsCentredTitleWithHalfBlockShadow) {
  // A focused button takes over the default role, so the focus must be on the line for first to be
  // drawn in the default colour.
  line->Select();
  ui.Run();
  // The view is 10 cells by 2: two blanks, six letters, a blank and the half block fill row 0.
  EXPECT_EQ(Text(second, 0), "  Second \xDC");
  EXPECT_EQ(Text(second, 1), "  \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF");
  EXPECT_EQ(Attr(second, 3), DialogColor(10));  // "econd": normal text
  EXPECT_EQ(Attr(second, 2), DialogColor(14));  // "S": shortcut
  EXPECT_EQ(Attr(second, 9), DialogColor(15));  // shadow
  EXPECT_EQ(Attr(second, 0, 1), DialogColor(15));
  EXPECT_EQ(Attr(first, 3), DialogColor(11));  // the default button
}

TEST_F(ButtonTest, ShowsPressedLookWhileMouseHoldsIt) {
  line->Select();
  const tv::TPoint p = At(second, 4);
  std::string row0, row1;
  ui.Mouse(screen::InputKind::MouseDown, p.x, p.y)
      .Then([&] {
        row0 = Text(second, 0);
        row1 = Text(second, 1);
      })
      .Mouse(screen::InputKind::MouseUp, p.x, p.y)
      .Run();
  EXPECT_EQ(row0, "   Second ");  // face moved right onto the shadow
  EXPECT_EQ(row1, "          ");
  EXPECT_EQ(recorder->commands, std::vector<std::uint16_t>{cmSecond});
  EXPECT_EQ(Text(second, 0), "  Second \xDC");  // up again
}

TEST_F(ButtonTest, ReleaseOutsideDoesNotPress) {
  line->Select();
  const tv::TPoint p = At(second, 4);
  // The button is 10 cells wide, so moving from local column 4 to 24 leaves it before the release.
  ui.Mouse(screen::InputKind::MouseDown, p.x, p.y)
      .Mouse(screen::InputKind::MouseMove, p.x + 20, p.y)
      .Mouse(screen::InputKind::MouseUp, p.x + 20, p.y)
      .Run();
  EXPECT_TRUE(recorder->commands.empty());
}

struct PressCase {
  const char* name;
  bool focusSecond;  // else the input line has the focus
  std::uint16_t key;
  // Commands that reach the recorder; empty when the key must press nothing.
  std::vector<std::uint16_t> expected;
};

class ButtonPressTest : public ButtonTest, public testing::WithParamInterface<PressCase> {};

// An Alt hot key works from any focus. A plain letter or Space depends on the focused view: the
// input line consumes it, whereas a focused button lets another button's letter through. Enter
// goes to the focused button, else to the default one.
TEST_P(ButtonPressTest, KeyPressesTheRightButton) {
  const PressCase& c = GetParam();
  if (c.focusSecond) second->Select(); else line->Select();
  Key(c.key);
  EXPECT_EQ(recorder->commands, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ButtonPressTest,
    testing::Values(
        PressCase{"AltHotKey", false, screen::kbAltS, {cmSecond}},
        PressCase{"PlainLetterTakenByInputLine", false, 0x1F73 /* s */, {}},
        PressCase{"PlainLetterFromButton", true, 0x2166 /* f */, {cmFirst}},
        PressCase{"SpaceOnFocused", true, screen::kbSpace, {cmSecond}},
        PressCase{"SpaceNotFocusedGoesToInputLine", false, screen::kbSpace, {}},
        PressCase{"EnterPressesDefault", false, screen::kbEnter, {cmFirst}},
        PressCase{"EnterPressesFocusedNonDefault", true, screen::kbEnter, {cmSecond}}),
    [](const testing::TestParamInfo<PressCase>& p) { return p.param.name; });

TEST_F(ButtonTest, FocusedButtonTakesDefaultRoleAndGivesItBack) {
  second->Select();
  ui.Run();
  EXPECT_TRUE(second->IsDefault());
  EXPECT_FALSE(first->IsDefault());
  // The role moves as well as the look: IsDefault is true for one of the two buttons at a time.
  EXPECT_EQ(Attr(first, 3), DialogColor(10));  // no longer drawn as default

  line->Select();
  ui.Run();
  EXPECT_FALSE(second->IsDefault());
  EXPECT_TRUE(first->IsDefault());
}

TEST_F(ButtonTest, DisabledCommandGreysButtonAndRefusesEveryPress) {
  line->Select();
  tv::TView::DisableCommand(cmSecond);
  ui.Run();  // idle time tells the buttons
  EXPECT_TRUE(second->GetState(tv::sfDisabled));
  EXPECT_EQ(Attr(second, 3), DialogColor(13));
  // Neither the hot key nor the click may get through, so one check after both is enough.
  Key(screen::kbAltS);
  Click(second, 4);
  EXPECT_TRUE(recorder->commands.empty());

  tv::TView::EnableCommand(cmSecond);
  ui.Run();
  EXPECT_EQ(Attr(second, 3), DialogColor(10));
  Key(screen::kbAltS);
  EXPECT_EQ(recorder->commands, std::vector<std::uint16_t>{cmSecond});
}

// No idle time passes between creation and the check, so the button must look up its command's
// state itself rather than wait to be told.
TEST_F(ButtonTest, CreatedDisabledWhenItsCommandIsDisabled) {
  tv::TView::DisableCommand(300);
  auto* late = Add(new tv::TButton({30, 4, 40, 6}, "~L~ate", 300, tv::bfNormal));
  EXPECT_TRUE(late->GetState(tv::sfDisabled));
}

TEST_F(ButtonTest, DisabledDefaultButtonIgnoresEnter) {
  line->Select();
  tv::TView::DisableCommand(cmFirst);
  // The button learns of the disabled command in idle time, so this run has to come before Enter.
  ui.Run();
  Key(screen::kbEnter);
  EXPECT_TRUE(recorder->commands.empty());
}

TEST_F(ButtonTest, BroadcastButtonBroadcastsToOwner) {
  // Shares cmFirst with the first button, so only the kind of event tells them apart: this one
  // must show up among the broadcasts and not the commands.
  auto* b = Add(new tv::TButton({30, 4, 40, 6}, "~B~cast", cmFirst, tv::bfBroadcast));
  line->Select();
  Key(screen::kbAltB);
  EXPECT_TRUE(recorder->commands.empty());
  ASSERT_EQ(recorder->Count(cmFirst), 1);
  // infos gets one pointer per broadcast, so the last entry belongs to the latest one and names
  // the button that sent it.
  EXPECT_EQ(recorder->infos.back(), b);
}

}  // namespace
