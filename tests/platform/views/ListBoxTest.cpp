// List boxes: keyboard, mouse, columns, colours, scroll bar, data record.
#include <gtest/gtest.h>

#include <cstring>

#include "ControlTestFixture.h"
#include "platform/views/InputLine.h"
#include "platform/views/ListBox.h"
#include "platform/views/ScrollBar.h"

namespace {

using views_test::ControlTest;
using namespace screen;

// Pads numbers below 10 with a zero, so that up to 100 items have names of equal width, item00 to
// item99.
tv::TStringList Items(int n) {
  tv::TStringList list;
  for (int i = 0; i < n; ++i) list.push_back((i < 10 ? "item0" : "item") + std::to_string(i));
  return list;
}

// Counts FocusItem calls and marks item 1 with the divider colour.
class MarkingList : public tv::TListBox {
 public:
  using TListBox::TListBox;
  // Counts before passing the call on, so that tests can tell one focus change from a repeated
  // one.
  void FocusItem(int item) override {
    ++focusCalls;
    TListBox::FocusItem(item);
  }
  // Replaces colour indexes up to 2 for item 1 and passes higher ones through. Index 5 is the one
  // that shows as dialog entry 29, the divider's colour.
  std::uint8_t ItemColor(int item, std::uint8_t index) override {
    return item == 1 && index <= 2 ? std::uint8_t{5} : index;
  }
  int focusCalls = 0;
};

class ListBoxTest : public ControlTest {
 protected:
  // Five rows; with two columns each is 10 cells wide plus the divider.
  void Make(int numCols, int count = 30) {
    // The scroll bar has to exist before the list that is given its pointer. The list gets its
    // items before it is selected, and item 0 is the focused one afterwards.
    items = Items(count);
    bar = Add(new tv::TScrollBar({22, 2, 23, 7}));
    list = Add(new MarkingList({2, 2, 22, 7}, numCols, bar));
    other = Add(new tv::TInputLine({2, 9, 12, 10}, 5));
    list->NewList(&items);
    list->Select();
    ui.Run();
  }
  // The list refers to these strings by address and does not copy them, so they are kept in the
  // fixture and not in a local of Make.
  tv::TStringList items;
  tv::TScrollBar* bar = nullptr;
  MarkingList* list = nullptr;
  tv::TInputLine* other = nullptr;
};

struct KeyCase {
  const char* name;
  int numCols;
  int start;
  std::uint16_t key;
  int focused;
  int topItem;
};

class ListBoxKeyTest : public ListBoxTest, public testing::WithParamInterface<KeyCase> {};

// FocusItem brings the list to its starting state, including any scrolling: with two columns,
// starting at item 12 already gives topItem 5. The scroll bar must follow the focused item in each
// case.
TEST_P(ListBoxKeyTest, MovesFocus) {
  const KeyCase& c = GetParam();
  Make(c.numCols);
  list->FocusItem(c.start);
  Key(c.key);
  EXPECT_EQ(list->focused, c.focused);
  EXPECT_EQ(list->topItem, c.topItem);
  EXPECT_EQ(bar->value, c.focused);
}

// With five rows and two columns, Right adds 5 and a page is 10 items. From item 7 Right goes to
// 12, past the shown 0 to 9, so topItem moves on by a whole column to 5. Item 29 lies in the
// column 25 to 29, which makes topItem 20. A single column scrolls by rows instead: item 5 needs
// topItem 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, ListBoxKeyTest,
    testing::Values(KeyCase{"Down", 2, 0, kbDown, 1, 0},
                    KeyCase{"UpAtTopStays", 2, 0, kbUp, 0, 0},
                    KeyCase{"RightMovesAColumn", 2, 1, kbRight, 6, 0},
                    KeyCase{"LeftMovesAColumn", 2, 6, kbLeft, 1, 0},
                    KeyCase{"LeftClampsAtFirst", 2, 1, kbLeft, 0, 0},
                    KeyCase{"RightScrollsByColumn", 2, 7, kbRight, 12, 5},
                    KeyCase{"PageDown", 2, 0, kbPgDn, 10, 5},
                    KeyCase{"PageUpClamps", 2, 3, kbPgUp, 0, 0},
                    KeyCase{"EndIsLastShown", 2, 0, kbEnd, 9, 0},
                    KeyCase{"HomeIsTopItem", 2, 12, kbHome, 5, 5},
                    KeyCase{"CtrlPgDnLast", 2, 0, kbCtrlPgDn, 29, 20},
                    KeyCase{"CtrlPgUpFirst", 2, 29, kbCtrlPgUp, 0, 0},
                    KeyCase{"SingleColumnDownScrollsByRow", 1, 4, kbDown, 5, 1},
                    KeyCase{"SingleColumnRightIgnored", 1, 2, kbRight, 2, 0},
                    KeyCase{"SingleColumnPageDown", 1, 0, kbPgDn, 5, 1}),
    [](const testing::TestParamInfo<KeyCase>& p) { return p.param.name; });

TEST_F(ListBoxTest, DrawsColumnsWithDividerAndColours) {
  Make(2);
  // Items run down the first column and then down the second, so item05 stands beside item00.
  EXPECT_EQ(Text(list, 0), " item00   \xB3 item05  ");
  EXPECT_EQ(Text(list, 4), " item04   \xB3 item09  ");
  EXPECT_EQ(Attr(list, 10, 0), DialogColor(29));  // divider
  EXPECT_EQ(Attr(list, 1, 0), DialogColor(27));   // focused item, list focused
  EXPECT_EQ(Attr(list, 1, 2), DialogColor(26));   // normal item
  EXPECT_EQ(Attr(list, 1, 1), DialogColor(29));   // item 1, marked by the hook
  EXPECT_EQ(list->CursorPos(), (tv::TPoint{1, 0}));  // where a shown cursor goes

  other->Select();
  ui.Run();
  EXPECT_EQ(Attr(list, 1, 0), DialogColor(28));  // focused item, list not focused
}

TEST_F(ListBoxTest, ClickFocusesItemUnderPointer) {
  Make(2);
  // Takes the focus away first, so that the click has to bring it back to the list.
  other->Select();
  Click(list, 13, 2);  // second column, third row
  EXPECT_TRUE(list->GetState(tv::sfFocused));
  // The second column starts at item 5, and its third row is 5 + 2 = 7.
  EXPECT_EQ(list->focused, 7);
  EXPECT_EQ(recorder->Count(tv::cmListItemSelected), 0);
}

TEST_F(ListBoxTest, DoubleClickSelectsItem) {
  Make(2);
  DoubleClick(list, 3, 3);
  EXPECT_EQ(list->focused, 3);
  ASSERT_EQ(recorder->Count(tv::cmListItemSelected), 1);
  EXPECT_EQ(recorder->infos.back(), list);
}

TEST_F(ListBoxTest, DoubleClickBelowLastItemFocusesItButSelectsNothing) {
  Make(1, 3);
  DoubleClick(list, 3, 4);
  // Items 0 to 2 fill three of the five rows. The click on the empty fifth row is clamped to item
  // 2, yet counts as no choice of it.
  EXPECT_EQ(list->focused, 2);
  EXPECT_EQ(recorder->Count(tv::cmListItemSelected), 0);
}

TEST_F(ListBoxTest, SpaceSelectsAndEnterIsLeftToTheDialog) {
  Make(1);
  Key(kbSpace);
  EXPECT_EQ(recorder->Count(tv::cmListItemSelected), 1);
  tv::TEvent e;
  e.what = tv::evKeyDown;
  e.keyDown.keyCode = kbEnter;
  // Hands the key to the list directly; e.what still being evKeyDown shows that Enter was left for
  // others.
  list->HandleEvent(e);
  EXPECT_EQ(e.what, tv::evKeyDown);
}

TEST_F(ListBoxTest, DraggingFollowsPointer) {
  Make(1);
  ui.Mouse(InputKind::MouseDown, At(list, 3, 0).x, At(list, 3, 0).y)
      .Mouse(InputKind::MouseMove, At(list, 3, 3).x, At(list, 3, 3).y)
      .Mouse(InputKind::MouseUp, At(list, 3, 3).x, At(list, 3, 3).y)
      .Run();
  EXPECT_EQ(list->focused, 3);
}

TEST_F(ListBoxTest, WheelMovesFocus) {
  Make(1);
  ui.Mouse(InputKind::WheelDown, At(list, 3).x, At(list, 3).y).Run();
  // One wheel step moves three items. The two steps up go from 3 to 0 and then stop there.
  EXPECT_EQ(list->focused, 3);
  ui.Mouse(InputKind::WheelUp, At(list, 3).x, At(list, 3).y)
      .Mouse(InputKind::WheelUp, At(list, 3).x, At(list, 3).y)
      .Run();
  EXPECT_EQ(list->focused, 0);
}

TEST_F(ListBoxTest, ScrollBarMovesFocusAndFollowsIt) {
  Make(1);
  // Changing the bar alone moves the list: item 20 lands on the last of the five rows, so topItem
  // is 20 - 4 = 16. The FocusItem call below checks the other direction.
  bar->SetValue(20);
  EXPECT_EQ(list->focused, 20);
  EXPECT_EQ(list->topItem, 16);
  EXPECT_EQ(Text(list, 4), " item20             ");
  list->FocusItem(3);
  EXPECT_EQ(bar->value, 3);
  EXPECT_EQ(bar->maxVal, 29);

  other->Select();
  Click(bar, 0, 4);  // a click on the bar selects its list
  EXPECT_TRUE(list->GetState(tv::sfSelected));
}

TEST_F(ListBoxTest, FocusChangeCallsFocusItemOnce) {
  Make(1);
  // Drops the calls made while the list was set up.
  list->focusCalls = 0;
  Key(kbDown);
  Click(list, 3, 3);
  // One call for the key and one for the click. The list and its bar drive each other, so an echo
  // from the bar would show up here as an extra call.
  EXPECT_EQ(list->focusCalls, 2);
}

TEST_F(ListBoxTest, DataRecordIsListAndFocusedIndex) {
  Make(1);
  tv::TStringList second = Items(4);
  ASSERT_EQ(list->DataSize(), sizeof(tv::TListBoxRec));
  list->focusCalls = 0;
  const tv::TListBoxRec in{&second, 2};
  list->SetData(&in);
  // The record carries the address of the list, not its strings, so the same pointer comes back
  // from List and GetData.
  EXPECT_EQ(list->List(), &second);
  EXPECT_EQ(list->range, 4);
  EXPECT_EQ(list->focused, 2);
  EXPECT_EQ(list->focusCalls, 1);

  tv::TListBoxRec out;
  list->GetData(&out);
  EXPECT_EQ(out.items, &second);
  EXPECT_EQ(out.selection, 2);
}

// A new height (the list follows its window) keeps the focused item in view
// without focusing it anew, fills the rows it gains, and sets the scroll
// bar's page to the rows shown.
TEST_F(ListBoxTest, NewHeightKeepsTheFocusedItemInViewAndTheRowsFilled) {
  Make(1, 20);
  list->FocusItem(12);
  EXPECT_EQ(list->topItem, 8);
  list->focusCalls = 0;
  struct Step {
    int rows, topItem;
  };
  // Each step starts from the topItem the last one left. Two rows need 12 - 1 = 11; ten rows from
  // there would run past item 19, so the top drops to 20 - 10 = 10; one row shows just item 12;
  // thirty rows hold all 20 items; five rows need 12 - 4 = 8.
  const Step steps[] = {{2, 11}, {10, 10}, {1, 12}, {30, 0}, {5, 8}};
  for (const Step& step : steps) {
    list->Locate({2, 2, 22, 2 + step.rows});
    EXPECT_EQ(list->topItem, step.topItem) << step.rows << " rows";
    EXPECT_EQ(list->focused, 12);
    EXPECT_EQ(bar->pgStep, step.rows - 1);
  }
  EXPECT_EQ(list->focusCalls, 0);
  // Four rows, so topItem is 12 - 3 = 9 and item 12 is drawn on the last row.
  list->Locate({2, 2, 22, 6});
  EXPECT_EQ(list->topItem, 9);
  ui.Run();
  EXPECT_EQ(Text(list, 3), " item12             ");
}

TEST_F(ListBoxTest, NewListFocusesFirstAndEmptyListIgnoresKeys) {
  Make(1);
  list->FocusItem(12);
  tv::TStringList shorter = Items(2);
  list->NewList(&shorter);
  // Item 12 does not exist in the shorter list; a new list starts again from its first item.
  EXPECT_EQ(list->focused, 0);
  EXPECT_EQ(list->topItem, 0);
  EXPECT_EQ(bar->maxVal, 1);

  // A null list counts as an empty one: the range is 0, the key moves nothing and the rows are
  // drawn blank.
  list->NewList(nullptr);
  Key(kbDown);
  EXPECT_EQ(list->range, 0);
  EXPECT_EQ(list->focused, 0);
  EXPECT_EQ(Text(list, 0), "                    ");
}

}  // namespace

namespace {

// A list given no rows (a screen too small) takes focus changes, keys and
// clicks without dividing by its height.
TEST_F(ListBoxTest, ListWithoutRowsTakesFocusKeysAndClicks) {
  items = Items(5);
  // Top and bottom are both 2, which gives a height of 0. There is no scroll bar either, so the
  // list has to work without one.
  list = Add(new MarkingList({2, 2, 22, 2}, 2, nullptr));
  list->NewList(&items);
  list->FocusItem(3);
  EXPECT_EQ(list->focused, 3);
  list->Select();
  Key(kbRight);
  Key(kbEnd);
  // Uses screen coordinates because the list has no cell of its own to click on.
  ui.Click(5, 2).Run();
  EXPECT_EQ(list->focused, 3);
}

}  // namespace
