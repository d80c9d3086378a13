// Undo and redo in the editor: each kind of step taken back and done again,
// the unit a step concerned shown, a field's text put back first, clamping
// that is no step, GameModified afterwards, and the history across saves
// and loads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "app/LoadGame.h"
#include "app/SaveCommands.h"
#include "browser/UnitTypesDialog.h"
#include "controls/LongInputLine.h"
#include "controls/WordInputLine.h"
#include "editor/CharactersDialog.h"
#include "editor/EditHistory.h"
#include "editor/EditImage.h"
#include "editor/MagicItemsDialog.h"
#include "editor/ResearchDialog.h"
#include "editor/MovedCheckBox.h"
#include "editor/SideButtons.h"
#include "editor/StatusButtons.h"
#include "editor/UnitFields.h"
#include "editor/UnitListBox.h"
#include "editor/UnitNameLine.h"
#include "gamedata/WriteGame.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/RadioButtons.h"

namespace editortest {
namespace {

using namespace screen;

// What undo must put back: the file a save would write, the fields' texts,
// the roster's names and the unit shown.
struct State {
  // The bytes SavedFileBytes makes of the editor's image. They carry what the texts below leave
  // out, such as a difficulty or the research funding, so a step on those is still compared.
  std::vector<std::uint8_t> file;
  std::vector<std::string> texts;
  std::vector<std::string> roster;
  int side = 0;
  int focused = 0;
  bool operator==(const State&) const = default;
};

// GoogleTest calls this to print a State when a comparison fails. The file's bytes and the roster
// are left out, so two states that print alike differ in one of those.
void PrintTo(const State& s, std::ostream* os) {
  for (const std::string& t : s.texts) *os << '[' << t << ']';
  *os << " side " << s.side << ", unit " << s.focused;
}

class UndoTest : public EditorTest {
 protected:
  // Takes the state at the moment of the call, so it must run inside a Then between the keys, not
  // while the keys are being queued.
  State Now() {
    auto& d = dialog();
    // The initializers follow the order of State's members. The status buttons and the Moved box
    // have no text of their own, so their values go in as numbers.
    State s{editor::SavedFileBytes(editor::EditorImage()),
            {d.TitleLine->data, d.TurnLine->data, d.GoldLine1->data, d.GoldLine2->data, d.UnitNameLine->data,
             d.MoraleLine->data, d.ExperienceLine->data, d.DeadLine->data, d.WoundsLine->data,
             std::to_string(d.StatusButtons->value), std::to_string(d.MovedBox->value)},
            *editor::UnitList->List(),
            editor::CurrentSide,
            editor::UnitList->focused};
    return s;
  }
};

TEST_F(UndoTest, EachKindOfStepIsUndoneAndRedone) {
  struct Case {
    const char* what;
    // Null where the step needs no preparation.
    std::function<void(test::UiHarness&)> before;  // edits that stay
    std::function<void(test::UiHarness&)> step;
  } const cases[] = {
      {"a unit field", nullptr, [](test::UiHarness& ui) { ui.Key(kbAltL).Key(kbCtrlY).Type("33").Key(kbTab); }},
      {"a unit's name", nullptr, [](test::UiHarness& ui) { ui.Key(kbAltN).Key(kbEnd).Type("X").Key(kbTab); }},
      {"a game-wide field", nullptr, [](test::UiHarness& ui) { ui.Key(kbAlt1).Key(kbCtrlY).Type("4321").Key(kbTab); }},
      {"the turn set to 0", nullptr, [](test::UiHarness& ui) { ui.Key(kbAltT).Key(kbCtrlY).Type("0").Key(kbTab); }},
      {"a difficulty", nullptr, [](test::UiHarness& ui) { ui.Key(kbAltV).Key(kbLeft).Key(kbTab); }},
      {"Moved", nullptr, [](test::UiHarness& ui) { ui.Key(kbAltM).Key(kbSpace); }},
      {"Reserve", nullptr, [](test::UiHarness& ui) { ui.Key(kbAltA).Key(kbUp); }},
      {"Dead, chosen and left", nullptr, [](test::UiHarness& ui) { ui.Key(kbAltA).Key(kbLeft).Key(kbTab); }},
      {"the Characters' OK", nullptr,
       [](test::UiHarness& ui) { ui.Then([] { editor::EditCharacters(); }).Type("Zed").Key(kbEnter); }},
      {"Research funding's OK", nullptr,
       [](test::UiHarness& ui) { ui.Then([] { editor::EditResearch(); }).Key(kbCtrlY).Type("77").Key(kbEnter); }},
      {"Magic items' Assign", nullptr,
       [](test::UiHarness& ui) { ui.Then([] { editor::ChooseMagicItem(); }).Key(kbDown).Key(kbAltA); }},
      {"a type's Assign with its rename", nullptr,
       [](test::UiHarness& ui) { ui.Then([] { browser::BrowseUnitTypes(true); }).Key(kbEnd).Key(kbIns); }},
      {"a revert", [](test::UiHarness& ui) { ui.Key(kbAlt1).Key(kbCtrlY).Type("1").Key(kbTab); },
       [](test::UiHarness& ui) { ui.Then([] { editor::RevertToFile(); }); }},
  };
  // Each case opens the game afresh, so no history from the case before can make an undo or redo
  // succeed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    // Both are captured by reference and filled while Run plays the queue, so they have to outlive
    // that call.
    State before;
    State after;
    // Calling an empty std::function throws, hence the test. The revert case types gold 1 here, so
    // its undo must come back to 1 and not to the 1234 of the file.
    if (c.before) c.before(ui());
    ui().Then([&] { before = Now(); });
    c.step(ui());
    // Without a difference in the file's bytes the undo below would pass for a step that did
    // nothing.
    ui().Then([&] {
      after = Now();
      EXPECT_NE(after.file, before.file);
    });
    // The whole state is compared, so the side and the focused unit must be back too, not just the
    // value.
    ui().Key(kbCtrlZ).Then([&] {
      EXPECT_EQ(Now(), before);
      EXPECT_TRUE(editor::CanRedo());
    });
    ui().Key(kbCtrlR).Then([&] {
      EXPECT_EQ(Now(), after);
      EXPECT_FALSE(editor::CanRedo());
    });
    ui().Run();
    Close();
  }
}

// The one step is the Orcs' morale, 50 to 9, ended by leaving the field with Alt-S. The undo is
// then asked for with player 1's Archers shown, so it has to change both side and unit.
TEST_F(UndoTest, UndoShowsTheUnitItConcernedWithoutAStep) {
  Open();
  ui().Key(kbAltS)
      .Key(kbRight)  // player 2: Orcs
      .Key(kbAltL)
      .Key(kbCtrlY)
      .Type("9")
      .Key(kbAltS)
      .Key(kbLeft)  // back to player 1, Knights
      .Key(kbAltU)
      .Key(kbDown)  // Archers
      .Key(kbCtrlZ)
      .Then([&] {
        EXPECT_EQ(editor::CurrentSide, gamedata::kPlayer2);
        EXPECT_EQ(editor::CurrentUnit, &Record(1));
        EXPECT_EQ(dialog().SideButtons->value, 1);
        EXPECT_EQ(dialog().MoraleLine->data, "50");
        EXPECT_EQ(Record(1).Morale, 50);
        // The morale was the only step and is now undone. Had a change of side or unit been
        // recorded, something would be left to undo.
        EXPECT_FALSE(editor::CanUndo()) << "moving to the unit made no step";
        EXPECT_EQ(gamedata::SavedGame.RosterSelection[gamedata::kPlayer1], 1) << "player 1's side keeps Archers";
      })
      .Key(kbCtrlR)
      .Then([&] {
        EXPECT_EQ(dialog().MoraleLine->data, "9");
        EXPECT_EQ(Record(1).Morale, 9);
      });
  ui().Run();
}

// Morale 33 is a finished step because Tab left its field, while the 5 is still being typed when
// Ctrl-Z comes. The first Ctrl-Z therefore only turns 5 back into 1234, and the second takes the
// morale from 33 to 80.
TEST_F(UndoTest, AFieldsTextIsPutBackBeforeAnyStep) {
  Open();
  ui().Key(kbAltL)
      .Key(kbCtrlY)
      .Type("33")
      .Key(kbTab)
      .Key(kbAlt1)
      .Key(kbCtrlY)
      .Type("5")
      .Key(kbCtrlZ)
      .Then([&] {
        EXPECT_EQ(dialog().GoldLine1->data, "1234");
        EXPECT_EQ(dialog().MoraleLine->data, "33") << "the step is still there";
        // Putting back unfinished text undoes no step, so there is nothing to redo.
        EXPECT_FALSE(editor::CanRedo());
      })
      .Key(kbCtrlZ)
      .Then([&] {
        EXPECT_EQ(dialog().MoraleLine->data, "80");
        EXPECT_FALSE(editor::CanUndo());
      });
  ui().Run();
}

TEST_F(UndoTest, ClampingIsNoStep) {
  Open();
  // Proud's stored morale 120 shows as 100; moving over it and through its
  // fields changes nothing the user did.
  ui().Keys({kbDown, kbDown, kbDown, kbDown, kbDown})
      .Then([&] { EXPECT_EQ(dialog().MoraleLine->data, "100"); })
      .Key(kbAltL)
      .Keys({kbTab, kbTab, kbTab, kbTab})
      .Key(kbAltU)
      .Key(kbUp)
      .Then([&] { EXPECT_FALSE(editor::CanUndo()); });
  ui().Run();
}

TEST_F(UndoTest, GameModifiedSaysWhetherTheGameStillDiffersFromTheFile) {
  Open();
  ui().Key(kbAlt1)
      .Key(kbCtrlY)
      .Type("4321")
      .Key(kbTab)
      .Then([&] { EXPECT_TRUE(app::GameIsModified()); })
      .Key(kbCtrlZ)
      .Then([&] {
        // The flag is read before GameIsModified is called, because that call can set it. This way
        // the check sees what the undo itself left.
        EXPECT_FALSE(common::GameModified);
        EXPECT_FALSE(app::GameIsModified());
      })
      .Key(kbCtrlR)
      .Then([&] { EXPECT_TRUE(common::GameModified); })
      // A save keeps the history; undone after it, the game differs again.
      .Then([&] {
        // The file now holds 4321, so from here on 1234 is the value that differs from it. A
        // failing ASSERT leaves only this lambda, and the queued keys after it still run.
        ASSERT_EQ(gamedata::WriteGame(path_, gamedata::SavedGame, editor::EditorGameValues()),
                  gamedata::WriteResult::Ok);
        // WriteGame is called directly and not through SaveGame, so the test clears the flag
        // itself.
        common::GameModified = false;
      })
      .Key(kbCtrlZ)
      .Then([&] {
        EXPECT_EQ(dialog().GoldLine1->data, "1234");
        EXPECT_TRUE(common::GameModified);
      })
      .Key(kbCtrlR)
      .Then([&] { EXPECT_FALSE(common::GameModified) << "as written"; });
  ui().Run();
  // A load ends the history.
  Close();
  Open();
  EXPECT_FALSE(editor::CanUndo());
  EXPECT_FALSE(editor::CanRedo());
}

TEST_F(UndoTest, RevertAfterAFailedWriteGoesBackToTheFileAsRead) {
  Open();
  dialog().MoraleLine->data = "33";
  dialog().GoldLine1->data = "4321";
  editor::EndStep();
  editor::CommitEditorFields();
  // The ranges in file order, each one write: the title's padding, the
  // morale, the gold, whose write fails. The file then holds the morale.
  gamedata::WriteOptions options;
  // With no journal to write, the game's own ranges are the first writes counted, which makes the
  // gold's write number 3.
  options.Journal = false;
  sys::ClearFaults();
  sys::InjectFault(sys::FaultOp::Write, 3, sys::ioWriteError);
  ASSERT_EQ(gamedata::WriteGame(path_, gamedata::SavedGame, editor::EditorGameValues(), options),
            gamedata::WriteResult::WriteFailed);
  sys::ClearFaults();
  // The bytes in memory follow what reached the disk, the new morale included. They are no longer
  // the file as read, so the revert has to find morale 80 elsewhere.
  ASSERT_EQ(gamedata::SavedGame.File.Bytes, fixtures::ReadFileBytes(path_));
  ASSERT_NE(gamedata::SavedGame.File.Bytes, built_.bytes);
  editor::RevertToFile();
  EXPECT_EQ(Record(0).Morale, 80);
  EXPECT_EQ(dialog().MoraleLine->data, "80");
  EXPECT_EQ(dialog().GoldLine1->data, "1234");
  EXPECT_FALSE(common::GameModified);
  EXPECT_EQ(fixtures::ReadFileBytes(path_)[built_.at.unitTablePos + 51], 33) << "a revert writes nothing";
}

TEST_F(UndoTest, AFailedLoadEndsTheHistory) {
  Open();
  dialog().GoldLine1->data = "4321";
  editor::EndStep();
  // Makes sure there is a history to lose, or the check after the load would prove nothing.
  ASSERT_TRUE(editor::CanUndo());
  // Enter closes the message box of the failed load.
  ui().Then([&] { app::LoadGame(dir_ + "/NONE.SAV"); }).Key(kbEnter);
  ui().Run();
  EXPECT_EQ(common::GameDialog, nullptr);
  EXPECT_FALSE(editor::CanUndo());
  // Passes by returning normally with no dialog open.
  editor::Undo();  // nothing to act on
}

TEST_F(UndoTest, AThousandStepsAreKept) {
  Open();
  // Each value differs from the one before it (1234, 1, 2, up to 1000), so every EndStep has a
  // change to record.
  for (int i = 1; i <= 1000; ++i) {
    dialog().GoldLine1->SetValue(i);
    editor::EndStep();
  }
  for (int i = 0; i < 1000; ++i) editor::Undo();
  // The oldest step is the one from 1234 to 1. Had the history dropped just that one, the field
  // would stop at 1.
  EXPECT_EQ(dialog().GoldLine1->data, "1234");
  EXPECT_FALSE(editor::CanUndo());
  EXPECT_FALSE(common::GameModified);
}

}  // namespace
}  // namespace editortest
