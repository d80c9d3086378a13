#pragma once
// An equipment table with ties in every order and a saved game whose units
// use it, for the unit-types browser on the memory screen.
//
// Record numbers, classes (glyph order: Light infantry, Heavy infantry,
// Siege engine, Bombardier, Archer, Cavalry, Spellcaster, Light cavalry,
// Skirmisher, Sky hunter) and what they show:
//   0 Knights (archer; cost 1200, siege 65535)   1 Knight (archer)
//   2 Bowmen (archer)   3 Catapult (siege engine)   4 Militia (light inf.)
//   5 Pikemen, 6 Ogre Warband (heavy inf.)   7 Wizard (spellcaster, a spell)
//   8 Griffin Riders Of The North (light cavalry, a name of 27)
//   9 Lancers (cavalry, melee 40000)   10 archers (archer, grade 200)
//   11 a nameless skirmisher. No bombardier and no sky hunter.
// Player 1: Sir Roland (Knight, item 2), Ballista (Catapult, item 5),
// Red Company (Militia, renamed by the user), Lost (a type beyond the
// table), Sky Lord (Griffin Riders); player 2: Orc Horde.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "browser/BrowserState.h"
#include "browser/UnitTypesDialog.h"
#include "browser/UnitTypesList.h"
#include "common/Commands.h"
#include "common/AppState.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "fixtures/Builder.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/ReadGame.h"
#include "gamedata/SavedGame.h"
#include "platform/views/Program.h"
#include "support/ProgramState.h"
#include "support/TempDir.h"
#include "support/UiHarness.h"

namespace browsertest {

inline std::vector<fixtures::TypeSpec> BrowserTypes() {
  return {
      {.name = "Knights", .unitClass = 3, .cost = 1200, .melee = 9, .meleeMark = 1, .skirmish = 0, .missile = 5,
       .missileMark = 2, .siege = 65535, .siegeMark = 1, .alignment = 1, .life = 15, .attacks = 2, .armor = 4,
       .magicDefense = 7, .movement = 3, .searchRange = 2, .moveMode = 2, .ability1 = 1, .ability3 = 11, .race = 0,
       .grade = 2},
      {.name = "Knight", .unitClass = 3, .melee = 7, .missile = 8, .armor = 4, .movement = 3, .grade = 1},
      {.name = "Bowmen", .unitClass = 3, .melee = 7, .missile = 8, .armor = 3, .movement = 3, .grade = 1},
      {.name = "Catapult", .unitClass = 8, .melee = 2, .armor = 10, .movement = 1},
      {.name = "Militia", .unitClass = 1, .melee = 7, .skirmish = 4, .armor = 2, .movement = 3},
      {.name = "Pikemen", .unitClass = 0, .melee = 7, .armor = 6, .movement = 2, .grade = 1},
      {.name = "Ogre Warband", .unitClass = 0, .melee = 9, .armor = 6, .movement = 2, .grade = 2},
      {.name = "Wizard", .unitClass = 9, .melee = 1, .missile = 3, .armor = 1, .movement = 2, .spell = 3, .grade = 3},
      {.name = "Griffin Riders Of The North", .unitClass = 5, .melee = 5, .skirmish = 4, .armor = 5, .movement = 6},
      {.name = "Lancers", .unitClass = 4, .melee = 40000, .armor = 8, .movement = 6, .grade = 2},
      {.name = "archers", .unitClass = 3, .armor = 3, .movement = 3, .grade = 200},
      {.name = "", .unitClass = 2},
  };
}

inline constexpr int kSkyHunterFilter = 7;  // a class without types
inline constexpr int kArcherFilter = 4;

// The records of all types in each of the seven orders, worked out by hand.
inline std::vector<int> ExpectedOrder(int sortBy) {
  static const std::vector<int> orders[] = {
      // Class by class in glyph order, each by name in byte order (upper
      // case first), the nameless skirmisher last.
      {4, 6, 5, 3, 2, 1, 0, 10, 9, 7, 8, 11},
      // Highest first, compared unsigned (40000 first); equal values by
      // class glyph code, then by name.
      {9, 6, 0, 4, 5, 2, 1, 8, 3, 7, 10, 11},
      {2, 1, 0, 7, 4, 6, 5, 3, 10, 9, 8, 11},
      {4, 8, 6, 5, 3, 2, 1, 0, 10, 9, 7, 11},
      {3, 9, 6, 5, 8, 1, 0, 2, 10, 4, 7, 11},
      {9, 8, 4, 2, 1, 0, 10, 6, 5, 7, 3, 11},
      // A byte of 200 is above every other grade.
      {10, 7, 6, 0, 9, 5, 2, 1, 4, 3, 8, 11},
  };
  return orders[sortBy];
}

inline fixtures::GameSpec BrowserGame() {
  fixtures::GameSpec spec;
  spec.title = "Browser fixture";
  spec.regularP1 = 5;
  spec.units = {
      {.record = 0, .name = "Sir Roland", .typeIndex = 1, .magicItem = 2, .morale = 80},
      {.record = 2, .name = "Ballista", .typeIndex = 3, .magicItem = 5, .morale = 70},
      {.record = 4, .name = "Red Company", .typeIndex = 4, .nameEdited = 1, .magicItem = 3, .morale = 60},
      {.record = 6, .name = "Lost", .typeIndex = 999, .morale = 50},
      {.record = 8, .name = "Sky Lord", .typeIndex = 8, .morale = 50},
      {.record = 1, .name = "Orc Horde", .typeIndex = 6, .morale = 50},
  };
  return spec;
}

class BrowserTest : public testing::Test {
 protected:
  void SetUp() override {
    test::ResetProgramState();
    LoadTypes(BrowserTypes());
  }

  void TearDown() override {
    Close();
    test::ResetProgramState();
  }

  void LoadTypes(const std::vector<fixtures::TypeSpec>& types) {
    const std::string equipPath = dir_ + "/MAGEQUIP.DAT";
    fixtures::WriteFileBytes(equipPath, fixtures::BuildEquipmentTable(types));
    ASSERT_EQ(gamedata::ReadEquipmentTable(equipPath, gamedata::EquipmentTable), 0);
  }

  // A screen without a game; the assign command is disabled, as at start.
  void Screen(int height = 25) {
    ui_ = std::make_unique<test::UiHarness>(80, height);
    ui_->App();
    tv::TView::DisableCommand(common::cmAssignType);
  }

  // Writes the game, reads it and opens the editor on it.
  void Open(const fixtures::GameSpec& spec = BrowserGame(), int height = 25) {
    built_ = fixtures::BuildGame(spec);
    path_ = dir_ + "/GAME1.SAV";
    fixtures::WriteFileBytes(path_, built_.bytes);
    common::GameFileName = path_;
    ASSERT_EQ(gamedata::ReadGame(path_, gamedata::SavedGame).Status, gamedata::LoadStatus::Ok);
    ui_ = std::make_unique<test::UiHarness>(80, height);
    ui_->App();
    editor::OpenGameDialog();
    ASSERT_NE(editor::Editor(), nullptr);
  }

  void Close() {
    ui_.reset();
    common::GameDialog = nullptr;
    editor::ResetEditorState();
  }

  // Queues the browser's opening, as the menu (true) or the editor asks.
  test::UiHarness& Browse(bool fromMenu) {
    return ui().Then([fromMenu] { browser::BrowseUnitTypes(fromMenu); });
  }

  // The browser while it runs, or nullptr.
  browser::TUnitTypesDialog* Browser() { return dynamic_cast<browser::TUnitTypesDialog*>(ui().App().TopView()); }

  // The record numbers of the entries listed.
  static std::vector<int> Records(const tv::TStringList& list) {
    std::vector<int> records;
    for (const std::string& entry : list) records.push_back(gamedata::KeyRecordNumber(entry));
    return records;
  }
  static std::string KeyOfRecord(int record) {
    return gamedata::MakeTypeKey(gamedata::EquipmentTable.Records[static_cast<std::size_t>(record)],
                                 static_cast<unsigned>(record));
  }
  std::vector<int> Listed() { return Records(Browser()->DisplayList()); }
  int FocusedRecord() {
    const std::string* entry = Browser()->FocusedEntry();
    return entry != nullptr ? gamedata::KeyRecordNumber(*entry) : -1;
  }
  // Focuses the entry of record in the browser's list.
  void FocusRecord(int record) {
    const std::vector<int> listed = Listed();
    const auto at = std::find(listed.begin(), listed.end(), record);
    ASSERT_NE(at, listed.end()) << record;
    Browser()->List->FocusItem(static_cast<int>(at - listed.begin()));
  }

  test::UiHarness& ui() { return *ui_; }
  static gamedata::TUnitRecord& Record(int n) { return gamedata::SavedGame.UnitTable[static_cast<std::size_t>(n)]; }

  test::TempDir tmp_{"vkbr-"};
  std::string dir_ = tmp_.Path();
  std::string path_;
  fixtures::BuiltGame built_;
  std::unique_ptr<test::UiHarness> ui_;
};

}  // namespace browsertest
