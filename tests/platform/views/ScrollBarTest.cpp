// Scroll bars: values, drawing, arrows, page areas and the thumb by mouse.
#include <gtest/gtest.h>

#include "ControlTestFixture.h"
#include "platform/views/ScrollBar.h"

namespace {

using views_test::ControlTest;

class ScrollBarTest : public ControlTest {
 protected:
  // Ten rows: arrow, eight cells of track, arrow.
  ScrollBarTest() {
    bar = Add(new tv::TScrollBar({40, 2, 41, 12}));
    // Value 0, range 0 to 70, page 10, arrow step 1. Eight track cells have seven steps between
    // them, so one cell is worth 10.
    bar->SetParams(0, 0, 70, 10, 1);
  }
  int Changes() const { return recorder->Count(tv::cmScrollBarChanged); }
  tv::TScrollBar* bar;
};

struct ParamsCase {
  const char* name;
  int value, min, max;
  int expectedValue, expectedMax;
};

class ScrollBarParamsTest : public ScrollBarTest, public testing::WithParamInterface<ParamsCase> {};

TEST_P(ScrollBarParamsTest, ClampsValueIntoRange) {
  const ParamsCase& c = GetParam();
  bar->SetParams(c.value, c.min, c.max, 5, 1);
  EXPECT_EQ(bar->value, c.expectedValue);
  EXPECT_EQ(bar->maxVal, c.expectedMax);
  // The fixture leaves the value at 0, so a change is announced only when clamping ends elsewhere:
  // -5 becomes 0 and sends nothing, 99 becomes 70 and sends one.
  EXPECT_EQ(Changes(), c.expectedValue != 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Values, ScrollBarParamsTest,
                         testing::Values(ParamsCase{"Inside", 30, 0, 70, 30, 70},
                                         ParamsCase{"AboveMax", 99, 0, 70, 70, 70},
                                         ParamsCase{"BelowMin", -5, 0, 70, 0, 70},
                                         ParamsCase{"MaxBelowMinIsMin", 3, 2, 1, 2, 2}),
                         [](const testing::TestParamInfo<ParamsCase>& p) { return p.param.name; });

TEST_F(ScrollBarTest, DrawsArrowsTrackAndThumb) {
  bar->SetValue(35);
  ui.Run();
  std::string column;
  for (int y = 0; y < 10; ++y) column += Text(bar, y);
  // 35 lies 3.5 cells down the track, which rounds up to 4, so the thumb is at row 1 + 4 = 5.
  EXPECT_EQ(column, "\x1E\xB1\xB1\xB1\xB1\xFE\xB1\xB1\xB1\x1F");
  EXPECT_EQ(Attr(bar, 0, 0), DialogColor(5));
  EXPECT_EQ(Attr(bar, 0, 1), DialogColor(4));

  bar->SetRange(0, 0);  // nothing to scroll: no thumb
  ui.Run();
  EXPECT_EQ(Text(bar, 5), "\xB2");
}

TEST_F(ScrollBarTest, HorizontalBarUsesSideArrows) {
  auto* h = Add(new tv::TScrollBar({2, 14, 12, 15}));
  h->SetParams(70, 0, 70, 10, 1);
  ui.Run();
  EXPECT_EQ(Text(h), "\x11\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xFE\x10");
}

struct ClickCase {
  const char* name;
  int start;
  int row;
  int expected;
};

class ScrollBarClickTest : public ScrollBarTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ScrollBarClickTest, StepsByPart) {
  const ClickCase& c = GetParam();
  bar->SetValue(c.start);
  Click(bar, 0, c.row);
  EXPECT_EQ(bar->value, c.expected);
  // Clicks are reported apart from changes, so the arrow at the minimum still counts although the
  // value stays 0.
  EXPECT_GE(recorder->Count(tv::cmScrollBarClicked), 1);
}

// Value 60 puts the thumb at row 1 + 60 / 10 = 7, so a click in row 1 is above it and pages up.
// Value 0 puts it at row 1, so row 8 is below it and pages down.
INSTANTIATE_TEST_SUITE_P(Parts, ScrollBarClickTest,
                         testing::Values(ClickCase{"UpArrow", 30, 0, 29},
                                         ClickCase{"DownArrow", 30, 9, 31},
                                         ClickCase{"PageUp", 60, 1, 50},
                                         ClickCase{"PageDown", 0, 8, 10},
                                         ClickCase{"UpArrowAtMin", 0, 0, 0}),
                         [](const testing::TestParamInfo<ClickCase>& p) { return p.param.name; });

TEST_F(ScrollBarTest, HeldArrowRepeats) {
  bar->SetValue(30);
  const tv::TPoint p = At(bar, 0, 9);
  ui.Mouse(screen::InputKind::MouseDown, p.x, p.y).Wait(500).Wait(100).Wait(100)
      .Mouse(screen::InputKind::MouseUp, p.x, p.y).Run();
  // A single step gives 31, so a higher value proves that holding repeats. The exact number of
  // repeats is left open.
  EXPECT_GT(bar->value, 31);
}

TEST_F(ScrollBarTest, DraggingThumbSetsValue) {
  // The fixture's value 0 puts the thumb in row 1, the first track cell. Row 8 is the last one and
  // stands for the maximum.
  const tv::TPoint thumb = At(bar, 0, 1);
  const tv::TPoint end = At(bar, 0, 8);
  ui.Mouse(screen::InputKind::MouseDown, thumb.x, thumb.y)
      .Mouse(screen::InputKind::MouseMove, end.x, end.y)
      .Mouse(screen::InputKind::MouseUp, end.x, end.y)
      .Run();
  EXPECT_EQ(bar->value, 70);
  EXPECT_EQ(Changes(), 1);
}

TEST_F(ScrollBarTest, WheelStepsThreeArrowSteps) {
  bar->SetValue(30);
  const tv::TPoint p = At(bar, 0, 4);
  ui.Mouse(screen::InputKind::WheelDown, p.x, p.y).Run();
  // Three arrow steps of 1 each, not a page of 10.
  EXPECT_EQ(bar->value, 33);
}

}  // namespace
