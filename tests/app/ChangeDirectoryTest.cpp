/*
 * Drives the Change directory item of the File menu with scripted keys and checks that the process
 * moves to the typed directory while the open game keeps its path.
 */
#include "app/ChangeDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Installation.h"
#include "app/EditorApp.h"
#include "common/AppState.h"
#include "platform/screen/KeyCodes.h"
#include "support/ScreenText.h"
#include "support/UiHarness.h"

namespace {

using apptest::Installation;
using apptest::OnScreen;

TEST(ChangeDirectory, MenuItemChangesTheDirectoryAndTheOpenGameKeepsItsPath) {
  Installation inst;
  inst.Configure();
  inst.WriteGame("GAME1.SAV", fixtures::GameSpec{});
  const std::string other = inst.root + "/MY GAMES";
  std::filesystem::create_directories(other);
  test::UiHarness ui;
  ui.Start<app::TEditorApp>(inst.program, "1");
  // Copied before the queued keys are played, so the later comparison is with the path as it stood
  // before the directory changed.
  const std::string game = common::GameFileName;
  ASSERT_EQ(game, inst.save + "/GAME1.SAV");

  ui.Key(screen::kbAltF).Type("c").Then([&] { EXPECT_TRUE(OnScreen(ui, " Change Directory ")); });
  // The directory name holds a blank, so the typed line has to be taken whole.
  ui.Type(other).Key(screen::kbEnter).Then([&] {
    EXPECT_FALSE(OnScreen(ui, " Change Directory "));
    EXPECT_EQ(std::filesystem::current_path(), other);
    EXPECT_EQ(common::GameFileName, game);
  });
  // Save still names the game's own file.
  ui.Key(screen::kbCtrlS).Then([&] { EXPECT_TRUE(test::BoxReads(ui, "Save " + game + "?")); });
  ui.Key(screen::kbEsc);
  ui.Run();
}

}  // namespace
