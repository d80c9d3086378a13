// F1 opens the "Keys" window for the screen in front, in front of every
// screen; Esc, Enter or OK close it and leave that screen as it was; it
// never changes the game. Help > Keys opens it too.
#include "app/KeysWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Installation.h"
#include "app/EditorApp.h"
#include "app/SaveCommands.h"
#include "common/AppState.h"
#include "platform/screen/KeyCodes.h"
#include "support/ScreenText.h"
#include "support/UiHarness.h"

namespace {

using apptest::Installation;
using apptest::OnScreen;

// A campaign game, so that Research is open to it; its first unit is a
// regular that can carry an item.
fixtures::GameSpec Game() {
  fixtures::GameSpec spec;
  spec.campaign = true;
  spec.regularP1 = 1;
  spec.units = {{.record = 0, .name = "Lancers", .typeIndex = 0, .morale = 50},
                {.record = 1, .name = "Orcs", .typeIndex = 0, .morale = 50}};
  return spec;
}

// Where the "Keys" window's title row is, and its left corner's column;
// y is -1 when the window is not on the screen.
struct KeysFrame {
  int y = -1;
  int x = 0;
};

KeysFrame FindKeys(test::UiHarness& ui) {
  const std::vector<std::string> rows = ui.Screen();
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const std::size_t title = rows[y].find(" Keys ");
    if (title != std::string::npos) return {static_cast<int>(y), static_cast<int>(rows[y].rfind('\xC9', title))};
  }
  return {};
}

// The heading on the first row of the "Keys" window, or "" when it is not
// on the screen.
std::string KeysHeading(test::UiHarness& ui) {
  const KeysFrame frame = FindKeys(ui);
  if (frame.y < 0) return "";
  // The row below the title: the frame, a blank, then the heading.
  const std::string next = ui.Row(frame.y + 1);
  const auto start = static_cast<std::size_t>(frame.x + 2);
  return next.substr(start, next.find("  ", start) - start);
}

struct ScreenCase {
  const char* screen;
  const char* argument;                     // the command line
  std::function<void(test::UiHarness&)> go;  // from the start to the screen
  const char* heading;                      // of its keys
  const char* line;                         // one of its key lines
  std::vector<std::uint16_t> leave;         // the keys that close the screen
};

TEST(KeysWindow, F1ListsTheKeysOfTheScreenInFrontAndEscLeavesItAsItWas) {
  // The keys are copied: an initializer list's array lives only as long as
  // the expression that made it.
  const auto keys = [](std::initializer_list<std::uint16_t> k) {
    return [k = std::vector<std::uint16_t>(k)](test::UiHarness& ui) {
      for (const std::uint16_t key : k) ui.Key(key);
    };
  };
  const std::uint16_t esc = screen::kbEsc;
  const ScreenCase cases[] = {
      {"the desktop", "", keys({esc}), "Menus", "Ctrl-O          Open a saved game", {}},
      {"the Open dialog", "", keys({}), "File dialog", "Alt+F           the Files list", {esc}},
      {"the editor", "1", keys({}), "Editor", "Alt+U           the Units list", {}},
      {"a menu over the editor", "1", keys({screen::kbAltF}), "Editor", "Alt+T           the Turn", {esc}},
      {"the unit types", "1", keys({screen::kbCtrlB}), "Unit Types", "Alt+D           Display", {esc}},
      {"the specifications", "1", keys({screen::kbCtrlB, screen::kbEnter}), "Specifications",
       "Up, PgUp        the previous type", {esc, esc}},
      {"Change directory", "1", [](test::UiHarness& ui) { ui.Key(screen::kbAltF).Type("c"); }, "Change Directory",
       "Alt+R           Revert", {esc}},
      {"the characters", "1", keys({screen::kbAltE}), "Edit Characters", "Alt+A, Alt+D    player 1's", {esc}},
      {"the research funding", "1", keys({screen::kbAltR}), "Research Funding", "Alt+O           OK", {esc}},
      {"the magic items", "1", keys({screen::kbAltI}), "Magic Items", "Alt+A, Enter    Assign", {esc}},
      {"the changes", "1", keys({screen::kbCtrlD}), "Changes", "Alt+E           Revert", {esc}},
      {"the usage box", "x", keys({}), "Dialog", "Esc             Cancel", {screen::kbEnter}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.screen);
    Installation inst;
    inst.Configure();
    inst.WriteGame("GAME1.SAV", Game());
    test::UiHarness ui;
    std::vector<std::string> before;
    c.go(ui);
    ui.Then([&] { before = ui.Screen(); }).Key(screen::kbF1).Then([&] {
      EXPECT_EQ(KeysHeading(ui), c.heading);
      EXPECT_TRUE(OnScreen(ui, c.line)) << c.line;
    });
    // The keys that work everywhere end the list.
    ui.Key(screen::kbEnd).Then([&] { EXPECT_TRUE(OnScreen(ui, "F1              this list of keys")); });
    ui.Key(screen::kbEsc).Then([&] { EXPECT_EQ(ui.Screen(), before); });
    for (const std::uint16_t key : c.leave) ui.Key(key);
    // The Open dialog and the usage box run inside the constructor.
    ui.Start<app::TEditorApp>(inst.program, c.argument);
    ui.Run();
  }
}

TEST(KeysWindow, EnterAndOKCloseIt) {
  struct CloseCase {
    const char* how;
    std::function<void(test::UiHarness&)> close;
  };
  const CloseCase cases[] = {
      {"Enter", [](test::UiHarness& ui) { ui.Key(screen::kbEnter); }},
      // The editor's list is longer than the screen: the window takes rows
      // 1-23, its OK button rows 21-22, columns 35-44.
      {"a click on OK", [](test::UiHarness& ui) { ui.Click(40, 21); }},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.how);
    Installation inst;
    inst.Configure();
    inst.WriteGame("GAME1.SAV", Game());
    test::UiHarness ui;
    ui.Start<app::TEditorApp>(inst.program, "1");
    ui.Key(screen::kbF1).Then([&] { ASSERT_EQ(KeysHeading(ui), "Editor"); });
    c.close(ui);
    ui.Then([&] { EXPECT_EQ(KeysHeading(ui), ""); });
    ui.Run();
  }
}

TEST(KeysWindow, HelpMenuListsKeysAboveAboutAndOpensTheWindow) {
  Installation inst;
  inst.Configure();
  inst.WriteGame("GAME1.SAV", Game());
  test::UiHarness ui;
  ui.Start<app::TEditorApp>(inst.program, "1");
  ui.Key(screen::kbAltH).Then([&] {
    const std::vector<std::string> rows = ui.Screen();
    int keysRow = -1;
    int aboutRow = -1;
    for (std::size_t y = 0; y < rows.size(); ++y) {
      if (rows[y].find("Keys...") != std::string::npos) keysRow = static_cast<int>(y);
      if (rows[y].find("About Varnok...") != std::string::npos) aboutRow = static_cast<int>(y);
    }
    ASSERT_GE(keysRow, 0);
    EXPECT_EQ(aboutRow, keysRow + 1);
    const std::string& row = rows[static_cast<std::size_t>(keysRow)];
    EXPECT_NE(row.find("F1"), std::string::npos) << row;
  });
  ui.Key(screen::kbEnter).Then([&] { EXPECT_EQ(KeysHeading(ui), "Editor"); });
  ui.Key(screen::kbEsc).Then([&] { EXPECT_EQ(KeysHeading(ui), ""); });
  ui.Run();
}

// The keys pressed inside the window move its list only: the editor's field
// keeps its text and the game stays unchanged, so Exit asks nothing.
TEST(KeysWindow, ChangesNothingInTheGame) {
  Installation inst;
  inst.Configure();
  const std::string path = inst.WriteGame("GAME1.SAV", Game());
  const std::string bytes = inst.ReadFile(path);
  test::UiHarness ui;
  ui.Start<app::TEditorApp>(inst.program, "1");
  std::vector<std::string> before;
  ui.Key(screen::kbAltN).Then([&] { before = ui.Screen(); });
  for (const std::uint16_t opens : {screen::kbF1, screen::kbAltE, screen::kbAltR, screen::kbAltI}) {
    if (opens != screen::kbF1) ui.Key(opens);
    ui.Key(screen::kbF1).Type("x7").Keys({screen::kbDown, screen::kbEnd, screen::kbDel, screen::kbBack,
                                          screen::kbF1, screen::kbEsc});
    if (opens != screen::kbF1) ui.Key(screen::kbEsc);
  }
  ui.Then([&] {
    EXPECT_EQ(ui.Screen(), before);
    EXPECT_FALSE(app::GameIsModified());
  });
  ui.Key(screen::kbAltX).Then([&] { EXPECT_FALSE(OnScreen(ui, "Save")) << "Exit asked to save"; });
  ui.RunApp();
  EXPECT_EQ(inst.ReadFile(path), bytes);
}

}  // namespace
