// A quit request (SIGHUP, SIGTERM or SIGINT) while the Characters, Research
// Funding or Magic Items dialog is open: the rescue copy holds the dialog's
// values as OK would store them when every one is valid, and none of them
// otherwise; a dialog left as it opened changes nothing, so without another
// change no copy is made.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Installation.h"
#include "app/EditorApp.h"
#include "app/Rescue.h"
#include "editor/MagicItemsDialog.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/NameField.h"
#include "gamedata/ReadGame.h"
#include "gamedata/SavedGame.h"
#include "platform/screen/KeyCodes.h"
#include "support/UiHarness.h"

namespace {

using apptest::Installation;

fixtures::GameSpec Game() {
  fixtures::GameSpec spec;
  spec.units = {{.record = 0, .name = "Lancers", .typeIndex = 0, .magicItem = 5, .morale = 50}};
  spec.funding[0] = 10;
  spec.funding[1] = 20;
  return spec;
}

struct Case {
  const char* what;
  std::function<void(test::UiHarness&)> edit;  // opens a dialog and works in it
  // Checks the rescue copy; nullptr: there is none.
  std::function<void(const gamedata::TSavedGame&)> copy;
};

// Opens GAME1.SAV, runs the case's edit, asks to quit and rescues.
void Quit(const Case& c) {
  Installation inst;
  inst.Configure();
  const std::string path = inst.WriteGame("GAME1.SAV", Game());
  test::UiHarness ui;
  ui.Start<app::TEditorApp>(inst.program, "1");
  c.edit(ui);
  ui.Then([&] { ui.Driver().Push({screen::InputKind::Quit}); });
  ui.RunApp();
  const std::string told = app::RescueOpenGame();
  if (!c.copy) {
    EXPECT_EQ(told, "");
    EXPECT_FALSE(std::filesystem::exists(path + ".save"));
    return;
  }
  EXPECT_EQ(told, "varnok: the unsaved changes to " + path + " were written to " + path + ".save");
  gamedata::TSavedGame copy;
  ASSERT_EQ(gamedata::ReadGame(path + ".save", copy).Status, gamedata::LoadStatus::Ok);
  c.copy(copy);
}

TEST(SubDialogRescue, AnOpenSubDialogIsKeptWhenItsValuesAreValid) {
  using namespace screen;
  const Case cases[] = {
      {"a character's name", [](test::UiHarness& ui) { ui.Key(kbAltE).Type("Zed"); },
       [](const gamedata::TSavedGame& g) { EXPECT_EQ(gamedata::NameFieldToStr(g.CharacterBlock.data(), 30), "Zed"); }},
      {"characters unchanged", [](test::UiHarness& ui) { ui.Key(kbAltE); }, nullptr},
      {"research funding in range", [](test::UiHarness& ui) { ui.Key(kbAltR).Type("77"); },
       [](const gamedata::TSavedGame& g) {
         EXPECT_EQ(g.ResearchFunding[0], 77);
         EXPECT_EQ(g.ResearchFunding[1], 20);
       }},
      // The first field is valid and changed, the second empty: neither is kept.
      {"research funding with a field out of range",
       [](test::UiHarness& ui) { ui.Key(kbAltR).Type("77").Key(kbTab).Key(kbBack); }, nullptr},
      // The list is in the names' order; Down focuses its second name.
      {"a magic item", [](test::UiHarness& ui) { ui.Key(kbAltI).Key(kbDown); },
       [](const gamedata::TSavedGame& g) {
         EXPECT_EQ(g.UnitTable[0].MagicItem, editor::MagicItemNumber(gamedata::EquipmentTable.ItemNames[1]));
       }},
      // Its list opens on "(None)", which is no choice: the unit keeps its item.
      {"magic items, nothing chosen", [](test::UiHarness& ui) { ui.Key(kbAltI); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Quit(c);
  }
}

}  // namespace
