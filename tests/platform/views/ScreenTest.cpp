// What the program puts on the screen: the desktop and the blank bottom row,
// clipping by every owner, occlusion, shadows, frames, palettes mapped
// through the owner chain, the cursor, and the layout after a resize.
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Dialog.h"
#include "support/UiHarness.h"

namespace {

constexpr char kShade = '\xB0';

// Writes its letter over its extent and one cell past every edge.
class Painter : public tv::TView {
 public:
  Painter(const tv::TRect& r, char letter) : TView(r), letter_(static_cast<std::uint8_t>(letter)) {}
  void Draw() override {
    for (int y = -1; y <= size.y; ++y) WriteChar(-1, y, letter_, 1, size.x + 2);
  }

 private:
  std::uint8_t letter_;
};

TEST(ScreenTest, DesktopBetweenMenuRowAndBlankBottomRow) {
  test::UiHarness ui;
  EXPECT_EQ(ui.Row(1), std::string(80, kShade));
  EXPECT_EQ(ui.Row(23), std::string(80, kShade));
  EXPECT_EQ(ui.Attr(5, 10), 0x71);
  EXPECT_EQ(ui.Row(0), std::string(80, ' '));   // a plain application has no menu bar
  EXPECT_EQ(ui.Row(24), std::string(80, ' '));  // and no status line
  EXPECT_EQ(tv::TProgram::deskTop->GetBounds(), (tv::TRect{0, 1, 80, 24}));
}

TEST(ScreenTest, WritesStayInTheViewAndEveryOwner) {
  test::UiHarness ui;
  auto* group = new tv::TGroup({10, 5, 30, 10});  // screen rows 6-10, columns 10-29
  group->Insert(new Painter({15, 2, 30, 4}, 'P'));  // reaches past the group's right edge
  ui.DeskTop().Insert(group);
  EXPECT_EQ(ui.Row(7).substr(20, 15), std::string(15, kShade));
  EXPECT_EQ(ui.Row(8).substr(20, 15), std::string(5, kShade) + "PPPPP" + std::string(5, kShade));
  EXPECT_EQ(ui.Row(9).substr(20, 15), std::string(5, kShade) + "PPPPP" + std::string(5, kShade));
  EXPECT_EQ(ui.Row(10).substr(20, 15), std::string(15, kShade));
}

TEST(ScreenTest, LaterViewsCoverEarlierOnesAndHidingUncovers) {
  test::UiHarness ui;
  ui.DeskTop().Insert(new Painter({0, 0, 6, 1}, 'A'));
  auto* b = new Painter({3, 0, 9, 1}, 'B');
  ui.DeskTop().Insert(b);
  EXPECT_EQ(ui.Row(1).substr(0, 10), "AAABBBBBB" + std::string(1, kShade));
  b->Hide();
  EXPECT_EQ(ui.Row(1).substr(0, 10), "AAAAAA" + std::string(4, kShade));
}

TEST(ScreenTest, ShadowDarkensTheCellsRightAndBelow) {
  test::UiHarness ui;
  ui.DeskTop().Insert(new tv::TDialog({10, 3, 30, 8}, "S"));  // screen rows 4-8, columns 10-29
  struct CellCase {
    int x, y;
    bool shadowed;
  };
  for (const CellCase& c : {CellCase{30, 4, false}, CellCase{30, 5, true}, CellCase{31, 9, true},
                            CellCase{32, 5, false}, CellCase{11, 9, false}, CellCase{12, 9, true},
                            CellCase{29, 9, true}, CellCase{20, 10, false}}) {
    const screen::Cell cell = ui.CellAt(c.x, c.y);
    EXPECT_EQ(cell.attr, c.shadowed ? 0x08 : 0x71) << c.x << "," << c.y;
    EXPECT_EQ(cell.ch, 0xB0) << c.x << "," << c.y;  // the character underneath stays
  }
}

TEST(ScreenTest, ActiveFrameIsDoubleWithIconPassiveIsSingle) {
  test::UiHarness ui;
  auto* back = new tv::TDialog({0, 0, 20, 6}, "Back");
  ui.DeskTop().Insert(back);
  ui.DeskTop().Insert(new tv::TDialog({30, 0, 50, 6}, "Front"));
  const std::string back0 = ui.Row(1).substr(0, 20);
  const std::string front0 = ui.Row(1).substr(30, 20);
  EXPECT_EQ(back0, "\xDA\xC4\xC4\xC4\xC4\xC4\xC4 Back \xC4\xC4\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(front0, "\xC9\xCD[\xFE]\xCD Front \xCD\xCD\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(ui.Attr(30, 1), 0x7F);  // active frame
  EXPECT_EQ(ui.Attr(33, 1), 0x7A);  // close icon
  EXPECT_EQ(ui.Attr(0, 1), 0x70);   // passive frame
  EXPECT_EQ(static_cast<std::uint8_t>(ui.Row(6)[0]), 0xC0);
}

struct ColorCase {
  const char* name;
  std::uint8_t index;
  std::uint8_t expected;
};

std::string ColorCaseName(const testing::TestParamInfo<ColorCase>& c) { return c.param.name; }

class DialogPaletteTest : public testing::TestWithParam<ColorCase> {};

TEST_P(DialogPaletteTest, MapsThroughTheApplication) {
  test::UiHarness ui;
  auto* dialog = new tv::TDialog({0, 0, 30, 10}, "P");
  ui.DeskTop().Insert(dialog);
  EXPECT_EQ(dialog->MapColor(GetParam().index), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DialogPaletteTest,
    testing::Values(ColorCase{"FrameActiveWhiteOnGrey", 2, 0x7F},
                    ColorCase{"LabelNormalBlackOnGrey", 7, 0x70},
                    ColorCase{"InfoPaneYellowOnBlue", 30, 0x1E},
                    ColorCase{"ButtonNormalGreen", 10, 0x20},
                    ColorCase{"InputLineBlue", 19, 0x1F},
                    ColorCase{"ClusterCyan", 16, 0x30},
                    ColorCase{"ListFocusedGreen", 27, 0x2F},
                    ColorCase{"PastTheEndIsTheErrorColour", 33, 0xCF},
                    ColorCase{"ZeroIsTheErrorColour", 0, 0xCF}),
    ColorCaseName);

TEST(PaletteTest, EmptyPalettePassesTheIndexOnAndOwnPaletteMapsFirst) {
  test::UiHarness ui;
  auto* dialog = new tv::TDialog({0, 0, 30, 10}, "P");
  struct Mapped : tv::TView {
    using TView::TView;
    const tv::TPalette& GetPalette() const override {
      static const tv::TPalette p = tv::MakePalette({30, 40});
      return p;
    }
  };
  auto* plain = new test::Probe({1, 1, 2, 2});
  auto* mapped = new Mapped({1, 2, 2, 3});
  dialog->Insert(plain);
  dialog->Insert(mapped);
  ui.DeskTop().Insert(dialog);
  EXPECT_EQ(plain->MapColor(7), 0x70);
  EXPECT_EQ(mapped->MapColor(1), 0x1E);
  EXPECT_EQ(mapped->MapColor(2), 0xCF);  // 40 is past the dialog's 32 entries
  EXPECT_EQ(mapped->MapColor(3), 0xCF);
  EXPECT_EQ(mapped->GetColor(0x0201), 0xCF1E);
  auto* blue = new tv::TWindow({40, 0, 60, 8}, "B", tv::wnNoNumber);
  ui.DeskTop().Insert(blue);
  EXPECT_EQ(blue->MapColor(1), 0x17);
  blue->palette = tv::wpGrayWindow;
  EXPECT_EQ(blue->MapColor(1), 0x70);
}

TEST(ScreenTest, CursorOfTheFocusedViewUnlessCovered) {
  test::UiHarness ui;
  auto* dialog = new tv::TDialog({0, 0, 30, 10}, "C");
  auto* field = new test::Probe({2, 3, 20, 4});
  dialog->Insert(field);
  ui.DeskTop().Insert(dialog);
  field->ShowCursor();
  field->SetCursor(4, 0);
  ui.Run();
  EXPECT_TRUE(ui.Driver().CursorVisible());
  EXPECT_EQ(ui.Driver().CursorX(), 6);
  EXPECT_EQ(ui.Driver().CursorY(), 4);
  auto* cover = new tv::TGroup({5, 3, 9, 5});  // not selectable: the field keeps the focus
  ui.DeskTop().Insert(cover);
  ui.Run();
  EXPECT_TRUE(field->GetState(tv::sfFocused));
  EXPECT_FALSE(ui.Driver().CursorVisible());
}

TEST(ScreenTest, ResizeLaysOutAgain) {
  test::UiHarness ui;
  ui.Resize(100, 30).Run();
  EXPECT_EQ(tv::TProgram::deskTop->GetBounds(), (tv::TRect{0, 1, 100, 29}));
  EXPECT_EQ(ui.Row(28), std::string(100, kShade));
  EXPECT_EQ(ui.Row(29), std::string(100, ' '));
  // Through a screen too small for the desktop and back.
  ui.Resize(10, 1).Resize(60, 12).Run();
  EXPECT_EQ(tv::TProgram::deskTop->GetBounds(), (tv::TRect{0, 1, 60, 11}));
  EXPECT_EQ(ui.Row(10), std::string(60, kShade));
}

// A window that the new size leaves partly outside its owner is moved back
// in as far as it fits, its top left corner first; one still inside stays.
TEST(ScreenTest, ResizeBringsWindowsBackIntoSight) {
  struct Case {
    const char* what;
    tv::TRect bounds;  // on the desktop of 80x25
    int width, height;
    tv::TRect moved;
  };
  const Case cases[] = {
      {"inside stays", {5, 5, 25, 12}, 100, 30, {5, 5, 25, 12}},
      {"shrunk past its corner", {50, 15, 70, 22}, 60, 12, {40, 3, 60, 10}},
      {"larger than the desktop", {10, 2, 50, 20}, 30, 10, {0, 0, 40, 18}},
      {"above and left of it", {-3, -2, 17, 6}, 80, 30, {0, 0, 20, 8}},
  };
  for (const Case& c : cases) {
    test::UiHarness ui;
    auto* window = new tv::TDialog(c.bounds, "W");
    ui.DeskTop().Insert(window);
    ui.Resize(c.width, c.height).Run();
    EXPECT_EQ(window->GetBounds(), c.moved) << c.what;
  }
  // The same for a dialog the application runs itself, in screen
  // coordinates: its title comes back on the screen.
  test::UiHarness ui(80, 6);
  tv::TDialog box({20, -3, 60, 5}, "Box");
  ui.Resize(80, 25).Then([&] {
    EXPECT_EQ(box.GetBounds(), (tv::TRect{20, 0, 60, 8}));
    EXPECT_NE(ui.Row(0).find(" Box "), std::string::npos);
  });
  ui.Key(screen::kbEsc);
  EXPECT_EQ(ui.ExecOnApp(&box), tv::cmCancel);
}

}  // namespace
