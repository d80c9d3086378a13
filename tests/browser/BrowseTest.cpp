// Opening the browser from the menu and from the editor, the class and order
// clusters, the bottom line, the screen's height, and a class without types.
#include <gtest/gtest.h>

#include <cstring>

#include "BrowserFixture.h"
#include "browser/BrowserButtons.h"
#include "browser/DisplayList.h"
#include "browser/TypeSpecsDialog.h"
#include "editor/UnitListBox.h"
#include "editor/UnitNameLine.h"
#include "platform/screen/KeyCodes.h"
#include "reports/TypeSpecsReport.h"

namespace browsertest {
namespace {

using namespace screen;

// The first entries' screen rows: the list starts at screen row 3, column 3.
constexpr int kListRow = 3;

TEST_F(BrowserTest, FromTheMenuAllClassesAndTheFirstEntry) {
  Screen();
  Browse(true)
      .Then([&] {
        browser::TUnitTypesDialog* b = Browser();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->ClassButtons->value, 0);
        EXPECT_EQ(b->SortButtons->value, 0);
        EXPECT_EQ(Listed(), ExpectedOrder(browser::kSortDescription));
        EXPECT_EQ(b->List->focused, 0);
        EXPECT_TRUE(b->List->GetState(tv::sfFocused));
        // Glyph, blank and 19 name characters; the record number is not shown.
        EXPECT_EQ(ui().Row(kListRow).substr(3, 23), " \x01 Militia            \xB3");
        // In description order entry 10 is record 8, which puts it on row 13. Its name of 27
        // characters is cut to the 19 that fit before the frame.
        EXPECT_EQ(ui().Row(kListRow + 10).substr(3, 23), " / Griffin Riders Of T\xB3");
        EXPECT_EQ(ui().Row(1).substr(32, 12), " Unit Types ");
        // No game: no unit name on the bottom line.
        EXPECT_EQ(ui().Row(21).substr(1, 50), std::string(50, ' '));
      })
      .Key(kbIns)
      .Then([&] { EXPECT_NE(Browser(), nullptr) << "Ins does nothing without a game"; })
      .Key(kbEsc);
  ui().Run();
  EXPECT_EQ(Browser(), nullptr);
}

TEST_F(BrowserTest, FromTheEditorTheUnitsClassAndItsOwnTypeFocused) {
  struct Case {
    const char* what;
    bool fromMenu;
    int rosterIndex;
    std::uint16_t sortBy;
    // The unit class plus one, because 0 stands for all classes: archers are class 3 and show as
    // 4, light cavalry is class 5 and shows as 6.
    std::uint16_t classShown;
    // A type beyond the table, such as 999, has no class and no entry, so all classes are shown
    // with the first entry focused, which is record 4 by description. From the menu the unit's
    // type is ignored as well, and Lancers lead by melee with 40000.
    int focusedRecord;
    const char* bottomLine;
  } const cases[] = {
      // Knights sorts before Knight by melee and begins with its name.
      {"Knight among the archers by melee", false, 0, browser::kSortMelee, kArcherFilter, 1, "Sir Roland"},
      {"a type name of 27 characters", false, 4, browser::kSortDescription, 6, 8, "Sky Lord"},
      {"a type beyond the table", false, 3, browser::kSortDescription, 0, 4, "Lost"},
      {"from the menu with a game open", true, 0, browser::kSortMelee, 0, 9, "Sir Roland"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    editor::UnitList->FocusItem(c.rosterIndex);
    // Set before opening, because the browser starts with the order held here.
    browser::BrowserSortBy = c.sortBy;
    Browse(c.fromMenu)
        .Then([&] {
          browser::TUnitTypesDialog* b = Browser();
          ASSERT_NE(b, nullptr);
          EXPECT_EQ(b->ClassButtons->value, c.classShown);
          if (c.classShown != 0) {
            for (int record : Listed()) EXPECT_EQ(gamedata::EquipmentTable.Records[record].UnitClass, c.classShown - 1);
          }
          EXPECT_EQ(FocusedRecord(), c.focusedRecord);
          // The name is padded to the full 28 columns, so leftover characters behind a short name
          // would fail: "Sir Roland" must be followed by 18 blanks.
          EXPECT_EQ(ui().Row(21).substr(3, 28), (c.bottomLine + std::string(28, ' ')).substr(0, 28));
        })
        .Key(kbEsc);
    ui().Run();
    Close();
  }
}

// The unit's class is button 4. Down moves to 5, the cavalry; two steps up lead to 3, the
// skirmishers; one step down returns to the archers. The return is the point: the unit's own type,
// record 1, is focused on opening but not when its class is chosen again.
TEST_F(BrowserTest, AnotherClassFocusesItsFirstEntry) {
  Open();
  Browse(false)
      .Then([&] { EXPECT_EQ(FocusedRecord(), 1); })
      .Key(kbAltD)
      .Key(kbDown)
      .Then([&] {
        EXPECT_EQ(Browser()->ClassButtons->value, 5);
        EXPECT_EQ(Listed(), std::vector<int>{9});
        EXPECT_EQ(Browser()->List->focused, 0);
        EXPECT_EQ(ui().Row(kListRow).substr(4, 10), "% Lancers ");
      })
      .Keys({kbUp, kbUp})
      .Then([&] {
        EXPECT_EQ(Browser()->ClassButtons->value, 3);
        EXPECT_EQ(Listed(), std::vector<int>{11});
      })
      .Key(kbDown)
      .Then([&] {
        EXPECT_EQ(Listed(), (std::vector<int>{2, 1, 0, 10}));
        EXPECT_EQ(FocusedRecord(), 2) << "the first entry, not the unit's type";
      })
      .Key(kbEsc);
  ui().Run();
}

TEST_F(BrowserTest, EachStepThroughTheOrdersKeepsTheTypeFocused) {
  Screen();
  // The focus is set from within the queue, since the list exists only while the browser runs.
  // Alt+B then moves to the order buttons, so the arrow keys that follow change the order and not
  // the focused entry.
  Browse(true).Then([&] { FocusRecord(1); }).Key(kbAltB);
  for (std::uint16_t order = 1; order < browser::kSortOrderCount; ++order) {
    // The order is captured by value: these checks run later, inside Run, when the loop variable
    // is gone.
    ui().Key(kbDown).Then([&, order] {
      SCOPED_TRACE(order);
      EXPECT_EQ(Browser()->SortButtons->value, order);
      EXPECT_EQ(Listed(), ExpectedOrder(order));
      EXPECT_EQ(FocusedRecord(), 1);
    });
  }
  // The loop ends on order 6, so two steps up give order 4, armor. This covers the way back
  // through the buttons too.
  ui().Keys({kbUp, kbUp}).Then([&] {
    EXPECT_EQ(Listed(), ExpectedOrder(browser::kSortArmor));
    EXPECT_EQ(FocusedRecord(), 1);
  });
  ui().Key(kbEsc);
  ui().Run();
}

TEST_F(BrowserTest, TheOrderIsKeptBetweenOpeningsTheClassIsNot) {
  Open();
  // Changes only the order, from description to melee, and leaves without assigning. The next two
  // openings must find melee again, while the class follows the way of opening: all from the menu,
  // the unit's own from the editor.
  Browse(false).Key(kbAltB).Key(kbDown).Key(kbEsc);
  Browse(true)
      .Then([&] {
        EXPECT_EQ(Browser()->SortButtons->value, browser::kSortMelee);
        EXPECT_EQ(Browser()->ClassButtons->value, 0);
        EXPECT_EQ(Listed(), ExpectedOrder(browser::kSortMelee));
        EXPECT_EQ(ui().Row(16).substr(53, 9), "(\x07) Melee");
      })
      .Key(kbEsc);
  Browse(false)
      .Then([&] {
        EXPECT_EQ(Browser()->SortButtons->value, browser::kSortMelee);
        EXPECT_EQ(Browser()->ClassButtons->value, kArcherFilter);
      })
      .Key(kbEsc);
  ui().Run();
}

TEST_F(BrowserTest, NamesAreShownAsTheyAreNotAsLineBreaksOrCentring) {
  // In the views' static text a leading \x03 centres a line and a line break character splits it.
  // A name holding both must still appear character by character, nine cells and then a blank.
  const std::string typeName = "\x03Odd\rType";
  const std::string unitName = "\x03Odd\rUnit";
  // Replaces the whole table with this one type, so the unit below must use type index 0. It has
  // to happen before the editor opens on the game.
  LoadTypes({{.name = typeName, .unitClass = 1}});
  fixtures::GameSpec spec = BrowserGame();
  spec.units = {{.record = 0, .name = unitName, .typeIndex = 0, .morale = 10}};
  Open(spec);
  Browse(false)
      .Then([&] { EXPECT_EQ(ui().Row(21).substr(3, 10), unitName + ' '); })
      .Key(kbEnter)
      .Then([&] {
        // The specifications stand at column 32, centred below the menu bar.
        EXPECT_EQ(ui().Row(5).substr(36, 10), typeName + ' ');
      })
      .Keys({kbEsc, kbEsc});
  ui().Run();
}

// The dialog starts on row 1 and is three rows lower than the screen; its list is ten rows lower
// than the screen. With 40 rows that gives 37 and 30, with the bottom frame on row 37; with 25
// rows it gives 22 and 15, with the frame on row 22. Both directions are tried within one opening.
TEST_F(BrowserTest, TheHeightFollowsTheScreen) {
  Screen();
  Browse(true)
      .Resize(80, 40)
      .Then([&] {
        browser::TUnitTypesDialog* b = Browser();
        EXPECT_EQ(b->size.y, 37);
        EXPECT_EQ(b->List->size.y, 30);
        EXPECT_EQ(ui().Row(34).substr(3, 6), "Assign");
        EXPECT_EQ(ui().Row(37)[0], '\xC8') << "the bottom frame";
        EXPECT_EQ(ui().Row(kListRow + Browser()->List->focused).substr(4, 9), "\x01 Militia");
      })
      .Resize(80, 25)
      .Then([&] {
        EXPECT_EQ(Browser()->List->size.y, 15);
        EXPECT_EQ(ui().Row(19).substr(3, 6), "Assign");
        EXPECT_EQ(ui().Row(22)[0], '\xC8') << "the bottom frame";
      })
      .Key(kbEsc);
  ui().Run();
}

TEST_F(BrowserTest, AScreenTooLowForTheListStillWorks) {
  // With 8 rows the list would come to 8 - 10 = -2 rows and is held at 0, yet its entries remain
  // and Enter still opens the specifications. At height 3 the dialog itself shrinks to 3 - 3 = 0
  // rows, and growing back to 25 must restore the 15 list rows.
  Screen(8);
  Browse(true)
      .Then([&] { EXPECT_EQ(Browser()->List->size.y, 0); })
      .Keys({kbDown, kbPgDn, kbEnd})
      .Key(kbEnter)
      .Then([&] { EXPECT_NE(dynamic_cast<browser::TSpecsDialog*>(ui().App().TopView()), nullptr); })
      .Key(kbEsc)
      .Resize(80, 3)
      .Then([&] { EXPECT_EQ(Browser()->size.y, 0); })
      .Resize(80, 25)
      .Then([&] { EXPECT_EQ(Browser()->List->size.y, 15); })
      .Key(kbEsc);
  ui().Run();
  EXPECT_EQ(Browser(), nullptr);
}

TEST_F(BrowserTest, AClassWithoutTypesListsNothingAndEveryCommandDoesNothing) {
  Open();
  // A copy by value, compared at the end. The game has a current unit, so Assign and Ins are held
  // back here by the empty list alone.
  const gamedata::TUnitTable before = gamedata::SavedGame.UnitTable;
  // Three steps down from button 4, the archers, reach button 7, the sky hunters, of which the
  // table has none.
  Browse(false).Key(kbAltD).Keys({kbDown, kbDown, kbDown});
  // Queues the same check after each command. The label is captured by value because the check
  // runs after this helper has returned.
  const auto stillBrowsing = [&](const char* what) {
    ui().Then([&, what] {
      SCOPED_TRACE(what);
      // Stops this check if the browser has closed, since the lines below go through its pointer.
      ASSERT_NE(Browser(), nullptr);
      EXPECT_EQ(Browser()->ClassButtons->value, kSkyHunterFilter);
      EXPECT_EQ(Listed(), std::vector<int>{});
    });
  };
  stillBrowsing("the class chosen");
  ui().Key(kbAltS);
  stillBrowsing("Search");
  ui().Key(kbAltE);
  stillBrowsing("Specs");
  ui().Key(kbEnter);
  stillBrowsing("Enter");
  // Row 3 is where the first entry would stand if there were one.
  ui().DoubleClick(10, kListRow);
  stillBrowsing("a double click");
  ui().Key(kbAltA);
  stillBrowsing("Assign");
  ui().Key(kbIns);
  stillBrowsing("Ins");
  ui().Key(kbAltB).Key(kbDown);
  stillBrowsing("another order");
  ui().Then([&] { EXPECT_EQ(Browser()->SortButtons->value, browser::kSortMelee); }).Key(kbEsc);
  ui().Run();
  EXPECT_EQ(std::memcmp(before.data(), gamedata::SavedGame.UnitTable.data(), gamedata::kUnitTableSize), 0);
}

TEST_F(BrowserTest, PrintWritesTheListedTypesUnderTheClassAndOrderShown) {
  struct Case {
    // Alt+D and four steps down go from all classes to button 4, the archers; Alt+B and one step
    // down go from description to melee.
    std::initializer_list<std::uint16_t> keys;  // choosing the class and the order
    const char* heading;
    std::vector<int> records;
  } const cases[] = {
      {{}, "All by Description", ExpectedOrder(browser::kSortDescription)},
      {{kbAltD, kbDown, kbDown, kbDown, kbDown, kbAltB, kbDown}, "Archer by Melee", {0, 2, 1, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    Screen();
    const std::string path = dir_ + "/types.txt";
    Browse(true).Keys(c.keys).Key(kbAltP).Type(path).Key(kbEnter).Then([&] {
      EXPECT_NE(Browser(), nullptr) << "the browser stays open";
    });
    ui().Key(kbEsc);
    ui().Run();
    std::vector<std::string> entries;
    for (int record : c.records) entries.push_back(KeyOfRecord(record));
    const fixtures::Bytes written = fixtures::ReadFileBytes(path);
    const std::string text(written.begin(), written.end());
    const std::string heading = c.heading;
    // The heading begins at byte 41, and the two extra characters are the line end that must
    // follow it at once.
    EXPECT_EQ(text.substr(41, heading.size() + 2), heading + "\r\n");
    // The heading is split at " by " into the class and the order: "Archer by Melee" has it at
    // position 6, which leaves "Archer" before it and "Melee" four characters later.
    EXPECT_EQ(text, reports::TypeSpecsReportText(entries, heading.substr(0, heading.find(" by ")),
                                                 heading.substr(heading.find(" by ") + 4)));
    Close();
  }
}

}  // namespace
}  // namespace browsertest
