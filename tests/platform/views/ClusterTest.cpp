#include "ClusterFixture.h"

#include "platform/views/CheckBoxes.h"
#include "platform/views/InputLine.h"
#include "platform/views/RadioButtons.h"

namespace {

using namespace clustertest;
using screen::kbDown;
using screen::kbLeft;
using screen::kbRight;
using screen::kbUp;

class ClusterTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // Inserted first, so that a test can focus it to have the radio buttons
    // unfocused; it has no hot letters of its own and takes no typing.
    other = new tv::TCheckBoxes({2, 6, 20, 7}, {"Other"});
    dialog->Insert(other);
    radio = new Recording<tv::TRadioButtons>({kClusterX, 2, 40, 5}, NineItems(), log);
    dialog->Insert(radio);
    radio->Select();
  }
  void Start(int item) {
    radio->sel = item;
    radio->value = static_cast<std::uint16_t>(item);
    log.clear();
  }

  tv::TCheckBoxes* other = nullptr;
  Recording<tv::TRadioButtons>* radio = nullptr;
};

std::uint16_t Typed(char c) {
  return static_cast<std::uint16_t>(screen::ScanCodeOf(c) << 8 | static_cast<std::uint8_t>(c));
}

struct MoveCase {
  int from;
  std::uint16_t key;
  int to;
};

// Up and Down run through the items in order, on across the columns and
// around; Left and Right go to the same row of the neighbouring column.
TEST_F(ClusterTest, CursorKeysMoveAndEveryMoveCallsMovedTo) {
  const MoveCase cases[] = {
      {0, kbDown, 1}, {2, kbDown, 3}, {8, kbDown, 0}, {3, kbUp, 2}, {0, kbUp, 8},
      {1, kbRight, 4}, {4, kbRight, 7}, {7, kbRight, 2}, {8, kbRight, 0},
      {4, kbLeft, 1}, {1, kbLeft, 6}, {0, kbLeft, 8}, {2, kbLeft, 7},
  };
  for (const MoveCase& c : cases) {
    Start(c.from);
    Key(c.key);
    EXPECT_EQ(radio->sel, c.to) << c.from << " key " << std::hex << c.key;
    EXPECT_EQ(radio->value, c.to) << "radio buttons select what they move to";
    EXPECT_EQ(log, "M" + std::to_string(c.to) + " ");
  }
}

TEST_F(ClusterTest, CursorKeysSkipDisabledItems) {
  radio->SetButtonState((1u << 1) | (1u << 4) | (1u << 8), false);
  const MoveCase cases[] = {
      {0, kbDown, 2}, {2, kbUp, 0}, {0, kbUp, 7}, {7, kbDown, 0},
      {7, kbLeft, 6}, {0, kbRight, 3}, {3, kbRight, 6}, {6, kbRight, 7},
  };
  for (const MoveCase& c : cases) {
    Start(c.from);
    Key(c.key);
    EXPECT_EQ(radio->sel, c.to) << c.from << " key " << std::hex << c.key;
  }
}

TEST_F(ClusterTest, CursorKeysAndSpaceDoNothingWhileUnfocused) {
  other->Select();
  Start(4);
  Key(kbDown);
  Key(screen::kbSpace);
  EXPECT_EQ(radio->sel, 4);
  EXPECT_EQ(log, "");
}

TEST_F(ClusterTest, SpacePressesTheFocusedItemEvenWhenAlreadyOn) {
  Start(5);
  Key(screen::kbSpace);
  Key(screen::kbSpace);
  EXPECT_EQ(log, "P5 P5 ");
  EXPECT_EQ(radio->value, 5);
}

TEST_F(ClusterTest, MouseReleaseOverThePressedItemPressesIt) {
  struct Case {
    tv::TPoint down;
    tv::TPoint up;
    int sel;
    std::string log;
  };
  radio->SetButtonState(1u << 5, false);
  const Case cases[] = {
      {{22, 1}, {22, 1}, 7, "P7 "},      // column 2, row 1
      {{5, 2}, {9, 2}, 2, "P2 "},        // anywhere in the item's column cell
      {{12, 0}, {2, 0}, 3, ""},          // released over another item
      {{12, 2}, {12, 2}, 4, ""},         // a disabled item
      {{22, 1}, {22, 4}, 7, ""},         // released outside
  };
  for (const Case& c : cases) {
    Start(4);
    Click(c.down, c.up);
    EXPECT_EQ(radio->sel, c.sel) << c.down.x << "," << c.down.y;
    EXPECT_EQ(log, c.log) << c.down.x << "," << c.down.y;
  }
}

TEST_F(ClusterTest, ClickFocusesTheCluster) {
  other->Select();
  Start(0);
  Click({22, 1}, {22, 1});
  EXPECT_TRUE(radio->GetState(tv::sfFocused));
  EXPECT_EQ(log, "P7 ");
  EXPECT_EQ(radio->value, 7);
}

TEST_F(ClusterTest, HotKeysFocusAndPress) {
  auto* line = new tv::TInputLine({2, 8, 20, 9}, 10);
  dialog->Insert(line);
  struct Case {
    tv::TView* focused;
    std::uint16_t key;
    std::string log;
  };
  const Case cases[] = {
      {other, screen::kbAltH, "P7 "},   // Alt+letter from anywhere in the dialog
      {other, Typed('h'), "P7 "},       // plain letter: the focused view left it
      {other, Typed('H'), "P7 "},
      {radio, Typed('h'), "P7 "},       // plain letter in the cluster itself
      {line, Typed('h'), ""},           // the input line takes the letter
      {line, screen::kbAltH, "P7 "},
      {other, screen::kbAltB, ""},      // the item is disabled
      {other, screen::kbAltZ, ""},      // no such hot key
  };
  radio->SetButtonState(1u << 1, false);
  for (const Case& c : cases) {
    c.focused->Select();
    Start(0);
    Key(c.key);
    EXPECT_EQ(log, c.log) << std::hex << c.key;
    if (!c.log.empty()) {
      EXPECT_TRUE(radio->GetState(tv::sfFocused)) << std::hex << c.key;
      EXPECT_EQ(radio->sel, 7);
    }
  }
}

TEST_F(ClusterTest, ItemsAreDrawnInColumnsWithTheirMarkers) {
  Start(0);
  EXPECT_EQ(ClusterRow(0), " (\x07) Axe   ( ) Dart  ( ) Gore");
  EXPECT_EQ(ClusterRow(1), " ( ) Bow   ( ) Edge  ( ) Hilt");
  EXPECT_EQ(ClusterRow(2), " ( ) Claw  ( ) Fang  ( ) Iron");
}

// Cluster normal, selected, shortcut and disabled: dialog entries 16, 17, 18
// and 31, which the grey dialog maps to 0x30, 0x3F, 0x3E and 0x38.
TEST_F(ClusterTest, ColoursForNormalFocusedShortcutAndDisabledItems) {
  radio->SetButtonState(1u << 4, false);
  Start(7);
  EXPECT_EQ(AttrAt(1, 0), 0x30);       // marker of item 0
  EXPECT_EQ(AttrAt(5, 0), 0x3E);       // its hot letter
  EXPECT_EQ(AttrAt(6, 0), 0x30);
  EXPECT_EQ(AttrAt(20 + 6, 1), 0x3F);  // the focused item 7
  EXPECT_EQ(AttrAt(10 + 5, 1), 0x38);  // disabled item 4, hot letter too
  EXPECT_EQ(AttrAt(10 + 1, 1), 0x38);
  other->Select();
  EXPECT_EQ(AttrAt(20 + 6, 1), 0x30) << "no highlight without the focus";
}

TEST_F(ClusterTest, WithEveryItemDisabledTheClusterCannotBeSelected) {
  radio->SetButtonState(0x1FF, false);
  EXPECT_EQ(radio->options & tv::ofSelectable, 0);
  radio->SetButtonState(1u << 3, true);
  EXPECT_NE(radio->options & tv::ofSelectable, 0);
}

}  // namespace
