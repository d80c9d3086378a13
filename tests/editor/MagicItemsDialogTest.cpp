// The Magic Items dialog: its layout and list, the number Assign stores,
// Cancel, the editor's fields around it, and names shown as data.
#include <gtest/gtest.h>

#include <functional>

#include "DialogLayout.h"
#include "EditorFixture.h"
#include "controls/WordInputLine.h"
#include "editor/MagicItemsDialog.h"
#include "editor/UnitListBox.h"
#include "editor/UnitNameLine.h"
#include "platform/screen/KeyCodes.h"

namespace editortest {
namespace {

using screen::kbEnter;
using screen::kbEsc;

// Centred on the screen: the dialog's point (x, y) is screen (11 + x, 2 + y).
constexpr int kLeft = 11;
// The dialog is 58 by 20 on a screen of 80 by 25: (80 - 58) / 2 = 11 and, rounded down, (25 - 20)
// / 2 = 2.
constexpr int kTop = 2;
constexpr int kItemRow = 12;  // the editor's item text, from column 45
constexpr int kItemColumn = 45;

// The order of the list, in which a position is not the item's stored number: Magical Sword is at
// position 14 but is item 1, and Staff of Healing at 21 is item 27. "(None)" comes first because a
// parenthesis sorts before letters.
const std::vector<std::string> kSortedItems = {
    "(None)",           "Amulet of Blessings",   "Amulet of Protection", "Amulet of Resistance",
    "Boots of Rapid Movement", "Cloak of Hiding", "Magical Armor",       "Magical Axe",
    "Magical Bow",      "Magical Crossbow",      "Magical Javelin",      "Magical Shield",
    "Magical Sling",    "Magical Staff Sling",   "Magical Sword",        "Ring of Free Movement",
    "Ring of Regeneration", "Skull of Crang",    "Staff of Confusion",   "Staff of Fatigue",
    "Staff of Fireballs", "Staff of Healing",    "Staff of Winds",       "Stone of Eagle Eye",
    "Storm Staff",      "Sword of Death Wounds", "Wand of Fireballs",    "Wand of Sickness"};

class MagicItemsTest : public EditorTest {
 protected:
  // The dialog is modal, so it is started as a step of the script; the steps added afterwards are
  // played while it is open.
  void RunDialog() { ui().Then([] { editor::ChooseMagicItem(); }); }
  // Null when something else is on top, such as a message box or the application itself. It has to
  // be called inside a step, while the dialog runs.
  editor::TMagicItemsDialog* Running() { return dynamic_cast<editor::TMagicItemsDialog*>(ui().App().TopView()); }
  std::string ItemShown() { return ui().Row(kItemRow).substr(kItemColumn, 25); }
};

TEST_F(MagicItemsTest, LayoutListAndTabOrder) {
  Open();
  RunDialog();
  ui().Then([&] {
    editor::TMagicItemsDialog* d = Running();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->MakeGlobal({0, 0}), (tv::TPoint{kLeft, kTop}));
    EXPECT_EQ(d->size, (tv::TPoint{58, 20}));
    EXPECT_EQ(ui().Row(kTop).substr(kLeft + 22, 13), " Magic Items ");
    using tv::TRect;
    // In insertion order, which is also the Tab order: Cancel comes before Assign.
    ExpectLayout(*d, {
        {Kind::List, TRect(4, 2, 54, 16), ""},
        {Kind::Text, TRect(28, 17, 57, 18), "Knights"},
        {Kind::Button, TRect(2, 17, 14, 19), "Cancel"},
        {Kind::Button, TRect(15, 17, 27, 19), "~A~ssign \x10"},
    });
    // Two columns of 14 rows hold all 28 names, so no scroll bar is needed.
    EXPECT_EQ(d->ItemList->numCols, 2);
    EXPECT_EQ(d->ItemList->vScrollBar, nullptr);
    EXPECT_EQ(*d->ItemList->List(), kSortedItems);
    // The list starts at "(None)" although Knights carry item 2, so pressing Enter at once takes
    // the item away.
    EXPECT_EQ(d->ItemList->focused, 0);
    EXPECT_EQ(d->current, d->ItemList);
    // Two columns of fourteen names, the second after the list's divider.
    for (int i = 0; i < 28; ++i) {
      // Integer division picks the column and the remainder the row. Name 14 is at x = 11 + 5 + 26
      // = 42, y = 2 + 2 + 0 = 4, the top of the second column.
      const int x = kLeft + 5 + (i / 14) * 26, y = kTop + 2 + i % 14;
      EXPECT_EQ(ui().Row(y).substr(static_cast<std::size_t>(x), kSortedItems[static_cast<std::size_t>(i)].size()),
                kSortedItems[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(ui().Row(kTop + 17).substr(kLeft + 28, 8), "Knights ");
    ExpectNoErrorColour(ui());
  });
  std::vector<tv::TView*> seen;
  for (int i = 0; i < 3; ++i) ui().Key(screen::kbTab).Then([&] { seen.push_back(Running()->current); });
  ui().Then([&] {
    const auto views = Controls(*Running());
    // Cancel, Assign, then back to the list; the static text at index 1 takes no focus.
    EXPECT_EQ(seen, (std::vector<tv::TView*>{views[2], views[3], views[0]}));
  });
  // Ends the modal dialog so that the call started by RunDialog returns.
  ui().Key(kbEsc);
  ui().Run();
}

TEST_F(MagicItemsTest, AssignStoresTheFocusedItemsNumberAndShowsIt) {
  // Makes a script that moves down n names and presses Enter, which assigns even while the list
  // has the focus. n is captured by copy because the script outlives this call.
  const auto downs = [](int n) {
    return [n](test::UiHarness& ui) {
      for (int i = 0; i < n; ++i) ui.Key(screen::kbDown);
      ui.Key(kbEnter);
    };
  };
  struct AssignCase {
    const char* name;
    std::function<void(test::UiHarness&)> choose;
    std::uint8_t stored;
  } const cases[] = {
      {"(None)", downs(0), 0},
      {"Magical Sword", downs(14), 1},
      {"Staff of Healing", downs(21), 27},
      // A double click only focuses the name; Alt+A assigns it.
      {"Magical Sword",
       [](test::UiHarness& ui) {
         // The first row of the second column is position 14, the same name that 14 Downs reach.
         // The step after the click shows that the dialog is still open.
         ui.DoubleClick(kLeft + 5 + 26, kTop + 2).Then([&ui] {
           EXPECT_NE(dynamic_cast<editor::TMagicItemsDialog*>(ui.App().TopView()), nullptr);
         });
         ui.Key(screen::kbAltA);
       },
       1},
  };
  for (const AssignCase& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    // 2 is none of the numbers the cases store, so every case has to make a real change.
    ASSERT_EQ(Record(0).MagicItem, 2);
    RunDialog();
    c.choose(ui());
    ui().Run();
    EXPECT_EQ(Record(0).MagicItem, c.stored);
    // Padded to the full 25 columns, so that a short name such as "(None)" must also clear the
    // rest of "Magical Axe".
    EXPECT_EQ(ItemShown(), std::string(c.name) + std::string(25 - std::string(c.name).size(), ' '));
    EXPECT_FALSE(common::GameModified);  // the unit table's copy tells the change
    Close();
  }
}

TEST_F(MagicItemsTest, CancelKeepsTheItem) {
  for (const bool button : {false, true}) {
    Open();
    RunDialog();
    // Moves to another name first, so a Cancel that stored the focused item would be noticed.
    ui().Keys({screen::kbDown, screen::kbDown});
    if (button) {
      // From the list, Tab goes to Cancel and Space presses it.
      ui().Keys({screen::kbTab, screen::kbSpace});
    } else {
      ui().Key(kbEsc);
    }
    ui().Run();
    EXPECT_EQ(Record(0).MagicItem, 2);
    EXPECT_EQ(ItemShown().substr(0, 12), "Magical Axe ");
    Close();
  }
}

TEST_F(MagicItemsTest, TypedUnitFieldsAreCommittedBeforeTheDialogRuns) {
  Open();
  dialog().MoraleLine->data = "55";  // typed, not yet committed
  RunDialog();
  ui().Key(kbEnter);
  ui().Run();
  // Opening the dialog wrote the typed 55 into the record; the Enter afterwards assigned position
  // 0, "(None)".
  EXPECT_EQ(Record(0).Morale, 55);
  EXPECT_EQ(dialog().MoraleLine->data, "55");
  EXPECT_EQ(Record(0).MagicItem, 0);
}

TEST_F(MagicItemsTest, ARefusingFieldShowsItsMessageAndTheDialogDoesNotOpen) {
  Open();
  // Above the field's upper limit of 100, so committing it is refused.
  dialog().MoraleLine->data = "200";
  RunDialog();
  ui().Then([&] {
    EXPECT_EQ(BoxText(ui()), (std::vector<std::string>{"\"Morale\"", "Value not within range 0 to 100."}));
  });
  // Enter closes the message. With the application on top again, no Magic Items dialog has
  // followed it.
  ui().Key(kbEnter).Then([&] { EXPECT_EQ(ui().App().TopView(), &ui().App()); });
  ui().Run();
  // The refused number did not reach the record, and the focus is on the field to be corrected.
  EXPECT_EQ(Record(0).Morale, 80);
  EXPECT_EQ(Record(0).MagicItem, 2);
  EXPECT_EQ(dialog().current, dialog().MoraleLine);
}

TEST_F(MagicItemsTest, NothingWithoutACurrentUnit) {
  Open();
  // Cleared after Open, which makes the first unit the current one.
  editor::CurrentUnit = nullptr;
  RunDialog();
  ui().Then([&] { EXPECT_EQ(ui().App().TopView(), &ui().App()); });
  ui().Run();
}

TEST_F(MagicItemsTest, TheUnitsNameShowsAsItIs) {
  auto spec = FixtureGame();
  spec.units[0].name = "\x03Ice\rGuard";
  Open(spec);
  RunDialog();
  ui().Then([&] {
    EXPECT_EQ(ui().Row(kTop + 17).substr(kLeft + 28, 11), "\x03Ice\rGuard ");
    // The row below stays blank: the carriage return did not move "Guard" to a second line.
    EXPECT_EQ(ui().Row(kTop + 18).substr(kLeft + 28, 11), std::string(11, ' '));
  });
  ui().Key(kbEsc);
  ui().Run();
}

}  // namespace
}  // namespace editortest
