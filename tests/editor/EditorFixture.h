#pragma once
// A saved game of fixture units opened in the editor on the memory screen.
//
// Player 1 (even records): Knights, Archers (dead, wounded, moved) and
// Catapult (a siege engine) are regulars, Ardan is a hero, Volunteers and
// Proud (morale 120, broken, a type beyond the table) are volunteers.
// Player 2 (odd records): Orcs, Trolls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/AppState.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "fixtures/Builder.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/ReadGame.h"
#include "gamedata/SavedGame.h"
#include "platform/system/Fault.h"
#include "platform/views/Program.h"
#include "support/MessageBoxText.h"
#include "support/ProgramState.h"
#include "support/TempDir.h"
#include "support/UiHarness.h"

namespace editortest {

inline fixtures::GameSpec FixtureGame() {
  fixtures::GameSpec spec;
  spec.title = "Battle of the Fixtures";
  spec.currentTurn = 7;
  spec.turnLimit = 30;
  spec.goldP1 = 1234;
  spec.goldP2 = 5678;
  spec.difficultyLevel = 2;
  spec.difficultyGold = 3;
  spec.regularP1 = 3;
  spec.heroP1 = 1;
  spec.units = {
      {.record = 0, .name = "Knights", .column = 3, .row = 4, .typeIndex = 0, .experience = 150, .kills = 0,
       .magicItem = 2, .morale = 80, .status = 2},
      {.record = 2, .name = "Archers", .typeIndex = 1, .kills = 1, .morale = 40, .dead = 3, .wounds = 5,
       .status = 0, .moved = 1},
      {.record = 4, .name = "Catapult", .typeIndex = 2, .morale = 60},
      {.record = 6, .name = "Ardan", .typeIndex = 1, .kills = 12, .magicItem = 200, .morale = 90},
      {.record = 8, .name = "Volunteers", .typeIndex = 0, .kills = 12345, .morale = 70},
      {.record = 10, .name = "Proud", .typeIndex = 999, .morale = 120, .status = 3},
      {.record = 1, .name = "Orcs", .typeIndex = 0, .morale = 50},
      {.record = 3, .name = "Trolls", .typeIndex = 1, .morale = 55},
  };
  return spec;
}

inline std::vector<fixtures::TypeSpec> FixtureTypes() {
  return {{.name = "Black Knights", .unitClass = 0},
          {.name = "Longbowmen", .unitClass = 2},
          {.name = "Catapult", .unitClass = 8}};
}

class EditorTest : public testing::Test {
 protected:
  void SetUp() override {
    test::ResetProgramState();
    const std::string equipPath = dir_ + "/MAGEQUIP.DAT";
    fixtures::WriteFileBytes(equipPath, fixtures::BuildEquipmentTable(FixtureTypes()));
    ASSERT_EQ(gamedata::ReadEquipmentTable(equipPath, gamedata::EquipmentTable), 0);
  }

  void TearDown() override {
    Close();
    test::ResetProgramState();
  }

  // Writes the game, reads it and opens the editor on a screen of the height.
  void Open(const fixtures::GameSpec& spec = FixtureGame(), int height = 25) {
    built_ = fixtures::BuildGame(spec);
    path_ = dir_ + "/GAME1.SAV";
    fixtures::WriteFileBytes(path_, built_.bytes);
    common::GameFileName = path_;
    common::GameModified = false;  // as loading a game leaves it
    ASSERT_EQ(gamedata::ReadGame(path_, gamedata::SavedGame).Status, gamedata::LoadStatus::Ok);
    ui_ = std::make_unique<test::UiHarness>(80, height);
    ui_->App();
    editor::OpenGameDialog();
    dialog_ = editor::Editor();
    ASSERT_NE(dialog_, nullptr);
  }

  // Ends the screen and with it the editor, as the program's end does.
  void Close() {
    ui_.reset();
    common::GameDialog = nullptr;
    editor::ResetEditorState();
  }

  test::UiHarness& ui() { return *ui_; }
  editor::TGameDialog& dialog() { return *dialog_; }
  static gamedata::TUnitRecord& Record(int n) { return gamedata::SavedGame.UnitTable[static_cast<std::size_t>(n)]; }

  // Short, so that "Save " + path + "?" fits one row of a message box.
  test::TempDir tmp_{"vked-"};
  std::string dir_ = tmp_.Path();
  std::string path_;
  fixtures::BuiltGame built_;
  std::unique_ptr<test::UiHarness> ui_;
  editor::TGameDialog* dialog_ = nullptr;
};

using test::BoxText;

}  // namespace editortest
