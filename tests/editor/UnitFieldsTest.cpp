// The unit editor: the fields shown for each unit, the side switch, the
// status and moved controls that write at once, the name line, and the
// roster list's colours.
#include <gtest/gtest.h>

#include <cstring>

#include "EditorFixture.h"
#include "common/Commands.h"
#include "controls/WordInputLine.h"
#include "editor/MovedCheckBox.h"
#include "editor/SideButtons.h"
#include "editor/StatusButtons.h"
#include "editor/UnitFields.h"
#include "editor/UnitListBox.h"
#include "editor/UnitNameLine.h"
#include "gamedata/NameTables.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/Button.h"
#include "platform/views/StaticText.h"

namespace editortest {
namespace {

using screen::kbDown;
using screen::kbEnter;
using screen::kbLeft;
using screen::kbRight;

// One row of the walk down player 1's roster: what the fields must show while that unit is the
// current one. The record number indexes the unit table, not the list. Player 1's units sit on
// even records here and player 2's on odd ones, so list item 3 is record 6.
struct ShownCase {
  const char* name;
  int record;
  const char* kills;
  const char* category;
  // Expected twice over, as the state of the command and as the state of the button, which must
  // agree.
  bool itemButton;
  std::string typeText;
  std::string itemText;
  const char* morale;
};

// Takes the list from top to bottom with the Down key and compares the fields at each stop. The
// row order must therefore follow the roster.
TEST_F(EditorTest, FieldsShowEachUnit) {
  Open();
  const ShownCase cases[] = {
      {"Knights", 0, "  0 kills", "Regular", true, "\x02 Black Knights", std::string(gamedata::MagicItemName(2)), "80"},
      {"Archers", 2, "  1 kill", "Regular", true, "\xE9 Longbowmen", std::string(gamedata::MagicItemName(0)), "40"},
      {"Catapult", 4, "  0 kills", "Regular", false, "\x0B Catapult", std::string(gamedata::MagicItemName(0)), "60"},
      {"Ardan", 6, " 12 kills", "Hero", true, "\xE9 Longbowmen", std::string(gamedata::kPlaceholder), "90"},
      {"Volunteers", 8, "12345 kills", "Volunteer", false, "\x02 Black Knights",
       std::string(gamedata::MagicItemName(0)), "70"},
      // Morale 120 is clamped by the field; a type beyond the table shows the placeholder.
      {"Proud", 10, "  0 kills", "Volunteer", false, std::string(gamedata::kPlaceholder),
       std::string(gamedata::MagicItemName(0)), "100"},
  };
  auto& d = dialog();
  for (const ShownCase& c : cases) {
    // The step is queued here and runs in Run() below, after the loop has ended. It may still use
    // c by reference because that names an element of the cases array, which lives until the test
    // returns.
    ui().Then([&] {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(editor::CurrentUnit, &Record(c.record));
      EXPECT_EQ(d.UnitNameLine->data, c.name);
      EXPECT_EQ(d.KillsText->GetText(), c.kills);
      // Pads the expected text to the field's 11 cells before comparing, so leftovers of a longer
      // text would show. "12345 kills" fills all 11, while "  1 kill" has 8 and needs three blanks
      // after it.
      EXPECT_EQ(ui().Row(14).substr(52, 11), (c.kills + std::string(11, ' ')).substr(0, 11)) << "shown whole";
      EXPECT_EQ(d.CategoryText->GetText(), c.category);
      EXPECT_EQ(tv::TView::CommandEnabled(common::cmMagicItems), c.itemButton);
      EXPECT_EQ(d.ItemButton->GetState(tv::sfDisabled), !c.itemButton);
      EXPECT_EQ(d.TypeText->GetText(), c.typeText);
      EXPECT_EQ(d.ItemText->GetText(), c.itemText);
      EXPECT_EQ(d.MoraleLine->data, c.morale);
    });
    // Sent after the last case too: the checks on record 10 below depend on Proud being committed.
    ui().Key(kbDown);
  }
  ui().Run();
  // Moving on committed Proud's clamped morale.
  EXPECT_EQ(Record(10).Morale, 100);
  // The same commit writes the status back, so Broken has to survive the trip through the buttons,
  // where it is item 3.
  EXPECT_EQ(Record(10).Status, gamedata::kStatusBroken);
}

TEST_F(EditorTest, BrokenIsShownAsItemThreeAndStoredAsFour) {
  Open();
  auto& d = dialog();
  // Item 5 is Proud, record 10.
  editor::UnitList->FocusItem(5);
  EXPECT_EQ(d.StatusButtons->value, 3);
  // Puts the button's own number into the record behind the editor's back. Without this the record
  // would already hold kStatusBroken, and the last check would pass even if the commit wrote
  // nothing.
  Record(10).Status = 3;
  // Focusing another item commits the unit being left, which turns button value 3 into the stored
  // status.
  editor::UnitList->FocusItem(0);
  EXPECT_EQ(Record(10).Status, gamedata::kStatusBroken);
}

// The typed morale is still only in its field when the side changes, so the switch has to commit
// it before the other roster is loaded.
TEST_F(EditorTest, SwitchingSidesCommitsAndReturnsToTheRememberedUnit) {
  Open();
  auto& d = dialog();
  ui().Keys({kbDown, kbDown, kbDown})  // Ardan
      .Key(screen::kbAltL)
      .Type("33")
      .Key(screen::kbAltS)
      .Key(kbRight)
      .Then([&] {
        EXPECT_EQ(editor::CurrentSide, gamedata::kPlayer2);
        EXPECT_EQ(Record(6).Morale, 33);
        // Player 2's side has not been visited yet, so it starts at its first unit.
        EXPECT_EQ(editor::CurrentUnit, &Record(1));
        EXPECT_EQ(d.UnitNameLine->data, "Orcs");
        EXPECT_EQ(ui().Row(10).substr(1, 6), " Orcs ");
        EXPECT_EQ(ui().Row(11).substr(1, 8), " Trolls ");
      })
      .Key(kbLeft)
      .Then([&] {
        EXPECT_EQ(editor::CurrentSide, gamedata::kPlayer1);
        // Back on item 3, Ardan, where player 1's list was left, and not on the top item.
        EXPECT_EQ(editor::UnitList->focused, 3);
        EXPECT_EQ(editor::CurrentUnit, &Record(6));
        // The field is filled again from the record, so this also shows that the 33 went there and
        // came back.
        EXPECT_EQ(d.MoraleLine->data, "33");
      });
  ui().Run();
}

TEST_F(EditorTest, NoSecondPlayerUnitsKeepsThePlayerOneSide) {
  auto spec = FixtureGame();
  // Drops the odd records, which are player 2's.
  std::erase_if(spec.units, [](const fixtures::UnitSpec& u) { return u.record % 2 == 1; });
  Open(spec);
  ui().Key(screen::kbAltS)
      .Key(kbRight)
      .Then([&] { EXPECT_EQ(BoxText(ui()), std::vector<std::string>{"Evil units not assigned yet."}); })
      .Key(kbEnter)
      .Then([&] {
        EXPECT_EQ(BoxText(ui()), std::vector<std::string>{});
        // The button must fall back together with the side; otherwise it would name player 2 above
        // player 1's list.
        EXPECT_EQ(dialog().SideButtons->value, 0);
        EXPECT_EQ(editor::CurrentSide, gamedata::kPlayer1);
        EXPECT_EQ(editor::CurrentUnit, &Record(0));
      });
  ui().Run();
}

TEST_F(EditorTest, ReserveAndDeployedPutTheUnitBackInShape) {
  Open();
  auto& d = dialog();
  auto& archers = Record(2);
  // Checks the record and the fields together. A field left with its old value would be written
  // back over the reset record by the next commit.
  const auto expectFresh = [&](std::uint8_t status) {
    EXPECT_EQ(archers.Morale, 100);
    EXPECT_EQ(archers.Wounds, 0);
    EXPECT_EQ(archers.Dead, 0);
    // The OR is 0 only when all three bytes are 0.
    EXPECT_EQ(archers.MovedFlags[0] | archers.MovedFlags[1] | archers.MovedFlags[2], 0);
    EXPECT_EQ(archers.Status, status);
    EXPECT_EQ(d.MoraleLine->data, "100");
    EXPECT_EQ(d.WoundsLine->data, "0");
    EXPECT_EQ(d.DeadLine->data, "0");
    EXPECT_EQ(d.MovedBox->value, 0);
  };
  ui().Key(kbDown)  // Archers: dead, morale 40, wounds 5, dead 3, moved
      .Then([&] { EXPECT_EQ(d.StatusButtons->value, 0); })
      .Key(screen::kbAltA)
      .Key(kbDown)  // onto "Reserve"
      .Then([&] { expectFresh(gamedata::kStatusReserve); })
      .Key(screen::kbAltL)
      .Type("55")
      .Key(screen::kbAltA)
      .Key(kbDown)  // onto "Deployed": the typed morale is committed, then reset
      .Then([&] { expectFresh(gamedata::kStatusDeployed); })
      .Key(screen::kbAltL)
      .Type("55")
      .Key(screen::kbAltA)
      .Key(kbDown)  // onto "Broken": nothing changes until the next commit
      .Then([&] {
        EXPECT_EQ(d.StatusButtons->value, 3);
        // Unlike Reserve and Deployed, Broken is not written at once: the button shows item 3
        // while the record keeps the earlier status, and the typed 55 stays in its field.
        EXPECT_EQ(archers.Status, gamedata::kStatusDeployed);
        EXPECT_EQ(archers.Morale, 100);
      });
  ui().Run();
  // One commit stores both waiting edits. Broken does not reset the unit, so the morale ends at 55
  // and not at 100.
  editor::CommitEditorFields();
  EXPECT_EQ(archers.Status, gamedata::kStatusBroken);
  EXPECT_EQ(archers.Morale, 55);
}

TEST_F(EditorTest, MovedBoxWritesAllThreeBytes) {
  Open();
  auto& knights = Record(0);
  knights.MovedFlags[0] = 7;  // only the last byte counts as "moved"
  // The record was changed directly, so the fields must be loaded again before the box can be
  // judged.
  editor::ShowUnitFields();
  EXPECT_EQ(dialog().MovedBox->value, 0);
  ui().Key(screen::kbAltM)
      .Key(screen::kbSpace)
      .Then([&] {
        // The 7 set above is overwritten as well, so the box writes a plain 1 into each byte
        // whatever stood there.
        EXPECT_EQ(knights.MovedFlags[0], 1);
        EXPECT_EQ(knights.MovedFlags[1], 1);
        EXPECT_EQ(knights.MovedFlags[2], 1);
      })
      .Key(screen::kbSpace)
      .Then([&] {
        EXPECT_EQ(knights.MovedFlags[0], 0);
        EXPECT_EQ(knights.MovedFlags[1], 0);
        EXPECT_EQ(knights.MovedFlags[2], 0);
      });
  ui().Run();
}

TEST_F(EditorTest, NameLineRenamesTheRosterEntryOnEveryKey) {
  Open();
  auto& d = dialog();
  // The names the list draws, player 1's side. They are kept apart from the names in the unit
  // records, which is why the two can differ between a key and the commit.
  auto& roster = gamedata::SavedGame.Rosters[0];
  ui().Key(screen::kbAltN)
      .Type("X")
      .Then([&] {
        EXPECT_EQ(roster[0], "X");
        // The blank after the X shows that the rest of "Knights" was erased from the row.
        EXPECT_EQ(ui().Row(10).substr(1, 3), " X ");
        EXPECT_EQ(Record(0).NameEdited, 1);
        EXPECT_EQ(gamedata::UnitNameOf(Record(0)), "Knights");  // the record waits for a commit
      })
      .Type("y")
      .Then([&] { EXPECT_EQ(roster[0], "Xy"); })
      .Keys({screen::kbBack, screen::kbBack})
      .Then([&] { EXPECT_EQ(roster[0], " "); })
      .Key(screen::kbTab)
      .Then([&] { EXPECT_EQ(BoxText(ui()), std::vector<std::string>{"Name field cannot be left blank."}); })
      .Key(kbEnter)
      .Then([&] { EXPECT_EQ(d.current, d.UnitNameLine); })
      // A click in the list is refused the same way and leaves the unit.
      .Click(3, 12)
      .Then([&] { EXPECT_EQ(BoxText(ui()), std::vector<std::string>{"Name field cannot be left blank."}); })
      .Key(kbEnter)
      .Then([&] {
        EXPECT_EQ(d.current, d.UnitNameLine);
        // The click was on Catapult's row, yet Knights stays current because the blank name
        // refused to let go of the focus.
        EXPECT_EQ(editor::CurrentUnit, &Record(0));
      })
      .Type("Z")
      .Key(screen::kbTab)
      .Then([&] { EXPECT_EQ(d.current, d.TypeText->NextView()); });
  ui().Run();
  editor::CommitEditorFields();
  EXPECT_EQ(gamedata::UnitNameOf(Record(0)), "Z");
}

TEST_F(EditorTest, DeadUnitsInTheDividerColour) {
  Open();
  auto* list = editor::UnitList;
  // Translates an entry of the list's palette into the screen attribute it is drawn with, so the
  // checks do not depend on fixed colours.
  const auto color = [&](std::uint16_t entry) { return static_cast<std::uint8_t>(list->GetColor(entry)); };
  // If both entries gave the same attribute, the check on the dead unit's row would prove nothing.
  ASSERT_NE(color(5), color(1));
  // Nothing is queued; this run gets the list drawn before the attributes are read.
  ui().Run();
  EXPECT_EQ(ui().Attr(3, 10), color(3));  // Knights, focused, the list has the focus
  EXPECT_EQ(ui().Attr(3, 11), color(5));  // Archers, dead
  EXPECT_EQ(ui().Attr(3, 12), color(1));  // Catapult
  EXPECT_EQ(ui().Attr(3, 23), color(1));  // an empty row
  ui().Key(kbDown).Key(screen::kbAltN).Then([&] {
    EXPECT_EQ(ui().Attr(3, 10), color(1));
    // Archers is dead and focused at once, and the focus colour wins over the divider colour.
    EXPECT_EQ(ui().Attr(3, 11), color(4));  // focused, the list has not the focus
  });
  ui().Run();
}

TEST_F(EditorTest, EmptyFirstRosterShowsAndChangesNothing) {
  auto spec = FixtureGame();
  // Drops the even records, which leaves player 1 without units.
  std::erase_if(spec.units, [](const fixtures::UnitSpec& u) { return u.record % 2 == 0; });
  Open(spec);
  auto& d = dialog();
  // A copy of the whole table, so that a stray write to any record is noticed, not just one to a
  // record the test thinks of.
  const gamedata::TUnitTable before = gamedata::SavedGame.UnitTable;
  ui().Run();
  EXPECT_EQ(editor::CurrentUnit, nullptr);
  EXPECT_EQ(ui().Row(16).find("Morale"), std::string::npos);
  EXPECT_EQ(ui().Row(8).find("Name"), std::string::npos);
  EXPECT_FALSE(tv::TView::CommandEnabled(common::cmMagicItems));
  EXPECT_FALSE(tv::TView::CommandEnabled(common::cmChooseType));
  // Nothing refuses validation, nothing reaches a record.
  EXPECT_TRUE(d.Valid(tv::cmOK));
  // This box and the status buttons write straight to the current unit when pressed. With no
  // current unit they must leave the table alone.
  d.MovedBox->Press(0);
  d.StatusButtons->Press(1);
  editor::CommitEditorFields();
  EXPECT_EQ(std::memcmp(&before, &gamedata::SavedGame.UnitTable, sizeof before), 0);
  // Player 2's units are edited as usual; back on player 1 nothing is shown.
  ui().Key(screen::kbAltS).Key(kbRight).Then([&] {
    EXPECT_EQ(editor::CurrentUnit, &Record(1));
    EXPECT_NE(ui().Row(16).find("Morale"), std::string::npos);
    EXPECT_EQ(d.MoraleLine->data, "50");
  });
  ui().Key(screen::kbAltL).Type("9").Key(screen::kbAltS).Key(kbLeft).Then([&] {
    EXPECT_EQ(editor::CurrentUnit, nullptr);
    // The switch back commits player 2's unit even though the side being entered has nothing to
    // show.
    EXPECT_EQ(Record(1).Morale, 9);
    EXPECT_EQ(ui().Row(16).find("Morale"), std::string::npos);
  });
  ui().Run();
}

}  // namespace
}  // namespace editortest

namespace editortest {
namespace {

// Leaving a unit while one of its fields refuses shows the field's message
// and keeps the record's value: a blank name is not written into the record
// (it would empty the slot and drop the unit), a morale out of range is not
// stored cut to a byte. The refused edit still counts as a change.
TEST_F(EditorTest, LeavingAUnitWithARefusedFieldKeepsTheRecord) {
  struct Case {
    const char* name;
    bool blankName;          // else morale 200
    std::vector<std::uint16_t> leave;
    std::vector<int> click;  // screen cell to click after the keys, if any
  } const cases[] = {
      {"blank name, side switch", true, {screen::kbAltS, kbRight}, {}},
      {"blank name, scroll bar", true, {}, {31, 23}},
      {"blank name, Reserve", true, {screen::kbAltA, screen::kbUp}, {}},  // from Deployed
      {"morale 200, side switch", false, {screen::kbAltS, kbRight}, {}},
      {"morale 200, scroll bar", false, {}, {31, 23}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    // Cleared after opening, so that the flag found set at the end comes from the refused edit.
    common::GameModified = false;
    if (c.blankName)
      ui().Key(screen::kbAltN).Key(screen::kbCtrlY);
    else
      ui().Key(screen::kbAltL).Type("200");
    for (std::uint16_t key : c.leave) ui().Key(key);
    if (!c.click.empty()) ui().Click(c.click[0], c.click[1]);
    ui().Then([&] {
      const std::vector<std::string> message =
          c.blankName ? std::vector<std::string>{"Name field cannot be left blank."}
                      : std::vector<std::string>{"\"Morale\"", "Value not within range 0 to 100."};
      EXPECT_EQ(BoxText(ui()), message);
    });
    ui().Key(kbEnter).Run();
    EXPECT_EQ(gamedata::UnitNameOf(Record(0)), "Knights");
    // The name line changes this entry on every key, so a refusal has to put the old name back
    // here as well as keep it in the record.
    EXPECT_EQ(gamedata::SavedGame.Rosters[0][0], "Knights");
    if (!c.blankName) {
      EXPECT_EQ(Record(0).Morale, 80);
    }
    EXPECT_TRUE(common::GameModified);
    Close();
  }
}

}  // namespace
}  // namespace editortest

namespace editortest {
namespace {

// Each numeric unit field stores its largest value when the unit is left and
// refuses one more with the range message, keeping the record's value.
TEST_F(EditorTest, EachUnitFieldTakesItsLargestValueAndRefusesOneMore) {
  struct Case {
    const char* label;
    std::uint16_t hotKey;
    // Wider than the 16-bit fields on purpose: 65535 + 1 must stay 65536 here, where 16 bits would
    // wrap it to 0.
    unsigned largest;
    // Reads the field under test from a record, widened to unsigned so that it compares with the
    // typed number directly.
    unsigned (*stored)(const gamedata::TUnitRecord&);
  } const cases[] = {
      {"Morale", screen::kbAltL, 100, [](const gamedata::TUnitRecord& u) -> unsigned { return u.Morale; }},
      {"Experience", screen::kbAltP, 599, [](const gamedata::TUnitRecord& u) -> unsigned { return u.Experience; }},
      {"Dead", screen::kbAltD, 15, [](const gamedata::TUnitRecord& u) -> unsigned { return u.Dead; }},
      {"Wounds/Damage", screen::kbAltW, 15, [](const gamedata::TUnitRecord& u) -> unsigned { return u.Wounds; }},
      {"Column", screen::kbAltC, 65535, [](const gamedata::TUnitRecord& u) -> unsigned { return u.Column; }},
      {"Row", screen::kbAltO, 65535, [](const gamedata::TUnitRecord& u) -> unsigned { return u.Row; }},
  };
  for (const Case& c : cases) {
    for (const unsigned typed : {c.largest, c.largest + 1}) {
      SCOPED_TRACE(std::string(c.label) + " " + std::to_string(typed));
      Open();
      // Read now, before the queued keys run, as the value a refused entry must leave in place.
      const unsigned before = c.stored(Record(0));
      // Going to player 2's side is what leaves the unit and makes the field either store its
      // number or refuse it.
      ui().Key(c.hotKey).Type(std::to_string(typed)).Key(screen::kbAltS).Key(kbRight);
      ui().Then([&] {
        if (typed == c.largest) {
          EXPECT_TRUE(BoxText(ui()).empty());
        } else {
          EXPECT_EQ(BoxText(ui()), (std::vector<std::string>{'"' + std::string(c.label) + '"',
                                                              "Value not within range 0 to " +
                                                                  std::to_string(c.largest) + "."}));
        }
      });
      // Only a refusal opens a box. With an accepted value this Enter would go to the editor
      // itself.
      if (typed != c.largest) ui().Key(kbEnter);
      ui().Run();
      EXPECT_EQ(c.stored(Record(0)), typed == c.largest ? c.largest : before);
      Close();
    }
  }
}

}  // namespace
}  // namespace editortest
