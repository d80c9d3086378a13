// Below 80x24 the screen shows only a notice of the size it needs, centred;
// input is dropped but Alt+X, which keeps a changed game as the rescue copy
// and ends the program with status 0. Once large enough the screen is back
// as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Installation.h"
#include "app/EditorApp.h"
#include "app/Rescue.h"
#include "common/AppState.h"
#include "controls/LongInputLine.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "gamedata/ReadGame.h"
#include "gamedata/SavedGame.h"
#include "platform/screen/KeyCodes.h"
#include "support/UiHarness.h"

namespace {

using apptest::Installation;

// The screen's rows without their blanks at either end, empty rows left out.
std::vector<std::string> Shown(test::UiHarness& ui) {
  std::vector<std::string> rows;
  for (const std::string& row : ui.Screen()) {
    const auto first = row.find_first_not_of(' ');
    if (first != std::string::npos) rows.push_back(row.substr(first, row.find_last_not_of(' ') - first + 1));
  }
  return rows;
}

// GAME1.SAV open in the editor on an 80x25 memory screen.
struct Session {
  Session() {
    inst.Configure();
    ui.Start<app::TEditorApp>(inst.program, "1");
  }
  Installation inst;
  const std::string game = inst.WriteGame("GAME1.SAV", fixtures::GameSpec{});
  const std::string bytes = inst.ReadFile(game);
  test::UiHarness ui;
};

TEST(TooSmallScreen, ShowsTheNoticeDropsKeysAndComesBackAsItWas) {
  struct SizeCase {
    int width;
    int height;
    std::vector<std::string> notice;  // empty: the screen is large enough
    int firstRow = 0;
  } const cases[] = {
      {79, 24, {"Varnok needs a terminal of at least 80x24; this one is 79x24."}, 11},
      {80, 23, {"Varnok needs a terminal of at least 80x24; this one is 80x23."}, 11},
      {40, 10, {"Varnok needs a terminal of at least", "80x24; this one is 40x10."}, 4},
      // As many lines as fit: the rest of the text is left out.
      {12, 1, {"Varnok needs"}, 0},
      {80, 24, {}},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Session s;
    test::UiHarness& ui = s.ui;
    std::vector<std::string> before;
    ui.Then([&] { before = ui.Screen(); }).Resize(c.width, c.height);
    ui.Then([&] {
      if (c.notice.empty()) {
        EXPECT_NE(ui.Row(1).find("GAME1.SAV"), std::string::npos) << ui.Row(1);
        return;
      }
      EXPECT_EQ(Shown(ui), c.notice);
      EXPECT_EQ(ui.Row(c.firstRow).find_first_not_of(' '),
                static_cast<std::size_t>(c.width - static_cast<int>(c.notice[0].size())) / 2);
    });
    if (!c.notice.empty()) {
      // Typing, F1, a shortcut, a click: none of them reaches a view.
      ui.Key(screen::kbAltT).Type("9").Keys({screen::kbTab, screen::kbF1, screen::kbCtrlB, screen::kbAltF});
      ui.Click(2, 0);
      ui.Then([&] { EXPECT_EQ(Shown(ui), c.notice); });
    }
    ui.Resize(80, 25).Then([&] {
      EXPECT_EQ(ui.Screen(), before);
      EXPECT_FALSE(common::GameModified);
    });
    ui.Run();
    EXPECT_FALSE(ui.App().QuitWhileTooSmall());
    EXPECT_EQ(s.inst.ReadFile(s.game), s.bytes);
  }
}

TEST(TooSmallScreen, AltXKeepsAChangedGameAsTheRescueCopyAndEnds) {
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "changed" : "unchanged");
    Session s;
    test::UiHarness& ui = s.ui;
    const std::string& game = s.game;
    ASSERT_NE(editor::Editor(), nullptr);
    const std::int32_t gold = gamedata::SavedGame.GoldP1 + 5;
    if (changed) editor::Editor()->GoldLine1->data = std::to_string(gold);
    // In a dialog's own loop too: the quit ends every loop.
    ui.Key(screen::kbAltE).Resize(60, 20).Key(screen::kbAltX);
    std::string report;
    EXPECT_EQ(app::RunRescuingEdits(ui.App(), &report), 0);
    EXPECT_TRUE(ui.App().QuitWhileTooSmall());
    EXPECT_EQ(s.inst.ReadFile(game), s.bytes);
    const std::string copy = game + ".save";
    if (!changed) {
      EXPECT_EQ(report, "");
      EXPECT_FALSE(std::filesystem::exists(copy));
      continue;
    }
    EXPECT_EQ(report, "varnok: the unsaved changes to " + game + " were written to " + copy);
    auto rescued = std::make_unique<gamedata::TSavedGame>();
    ASSERT_EQ(gamedata::ReadGame(copy, *rescued).Status, gamedata::LoadStatus::Ok);
    EXPECT_EQ(rescued->GoldP1, gold);
  }
}

}  // namespace
