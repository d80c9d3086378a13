// Labels: hot keys and clicks select the linked view; highlight follows it.
#include <gtest/gtest.h>

#include "ControlTestFixture.h"
#include "platform/views/Button.h"
#include "platform/views/InputLine.h"
#include "platform/views/Label.h"

namespace {

using views_test::ControlTest;

class LabelTest : public ControlTest {
 protected:
  // The linked line is created before the label because the label's constructor takes its pointer.
  // The second input line and the button give the focus somewhere else to be.
  LabelTest() {
    linked = Add(new tv::TInputLine({10, 2, 20, 3}, 10));
    label = Add(new tv::TLabel({2, 2, 9, 3}, "~T~urn", linked));
    line = Add(new tv::TInputLine({10, 4, 20, 5}, 10));
    button = Add(new tv::TButton({10, 6, 20, 8}, "~O~K", tv::cmOK, tv::bfNormal));
  }
  tv::TInputLine* linked;
  tv::TLabel* label;
  tv::TInputLine* line;
  tv::TButton* button;
};

struct HotKeyCase {
  const char* name;
  bool focusInputLine;  // else the button has the focus
  std::uint16_t key;
  bool selectsLink;
};

class LabelHotKeyTest : public LabelTest, public testing::WithParamInterface<HotKeyCase> {};

// Puts the focus on a view other than the link, sends one key, and checks whether the link became
// selected.
TEST_P(LabelHotKeyTest, SelectsLinkWhenTheFocusedViewDoesNotTakeTheKey) {
  const HotKeyCase& c = GetParam();
  if (c.focusInputLine) line->Select(); else button->Select();
  Key(c.key);
  EXPECT_EQ(linked->GetState(tv::sfSelected), c.selectsLink);
  // An input line that keeps the focus took the letter as text.
  if (c.focusInputLine && !c.selectsLink && (c.key & 0xFF) != 0) {
    // Of the cases below, just PlainLetterGoesToInputLine gets here: the low byte of 0x1474 is
    // 't', which the focused line takes before the label can.
    EXPECT_EQ(line->data, "t");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LabelHotKeyTest,
    testing::Values(HotKeyCase{"AltFromInputLine", true, screen::kbAltT, true},
                    HotKeyCase{"AltFromButton", false, screen::kbAltT, true},
                    HotKeyCase{"PlainLetterFromButton", false, 0x1474 /* t */, true},
                    HotKeyCase{"UpperLetterFromButton", false, 0x1454 /* T */, true},
                    HotKeyCase{"PlainLetterGoesToInputLine", true, 0x1474, false},
                    HotKeyCase{"OtherAltKeyIgnored", false, screen::kbAltX, false}),
    [](const testing::TestParamInfo<HotKeyCase>& p) { return p.param.name; });

TEST_F(LabelTest, ClickSelectsLink) {
  button->Select();
  // Column 3 is the 'r' of " Turn  ", so a click need not hit the hot letter.
  Click(label, 3);
  EXPECT_TRUE(linked->GetState(tv::sfSelected));
}

TEST_F(LabelTest, HighlightedExactlyWhileLinkHasFocus) {
  // Moves the focus away from both input lines, so the label starts out unhighlighted.
  button->Select();
  ui.Run();
  EXPECT_EQ(Text(label), " Turn  ");
  EXPECT_EQ(Attr(label, 2), DialogColor(7));  // "urn", normal
  EXPECT_EQ(Attr(label, 1), DialogColor(9));  // "T", the shortcut

  Key(screen::kbAltT);
  EXPECT_EQ(Attr(label, 2), DialogColor(8));
  // The shortcut letter keeps its colour; the highlight changes the rest of the text.
  EXPECT_EQ(Attr(label, 1), DialogColor(9));

  line->Select();
  ui.Run();
  EXPECT_EQ(Attr(label, 2), DialogColor(7));
}

}  // namespace
