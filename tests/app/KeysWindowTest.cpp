// F1 opens the "Keys" window for the screen in front, in front of every
// screen; Esc, Enter or OK close it and leave that screen as it was; it
// never changes the game. Help > Keys opens it too.
#include "app/KeysWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Installation.h"
#include "app/EditorApp.h"
#include "app/KeysText.h"
#include "app/SaveCommands.h"
#include "common/AppState.h"
#include "common/HelpContexts.h"
#include "common/MessageBox.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/Button.h"
#include "platform/views/Cluster.h"
#include "platform/views/DeskTop.h"
#include "platform/views/HotKey.h"
#include "platform/views/Label.h"
#include "platform/views/Menu.h"
#include "platform/views/MenuView.h"
#include "platform/views/Program.h"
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
      {"the usage box", "x", keys({}), "Message", "Alt+O           OK", {screen::kbEnter}},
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

// The hot keys of the screen in front: of its labels, buttons and cluster
// items, and, while no dialog is in front, of the menu bar.
std::set<char> HotKeysOf(const tv::TView& view) {
  std::set<char> keys;
  if (const auto* label = dynamic_cast<const tv::TLabel*>(&view)) keys.insert(tv::HotKey(label->GetText()));
  if (const auto* button = dynamic_cast<const tv::TButton*>(&view)) keys.insert(tv::HotKey(button->title));
  if (const auto* cluster = dynamic_cast<const tv::TCluster*>(&view)) {
    for (int i = 0; i < cluster->ItemCount(); ++i) keys.insert(tv::HotKey(cluster->ItemText(i)));
  }
  if (const auto* group = dynamic_cast<const tv::TGroup*>(&view)) {
    for (const tv::TView* sub : group->Subviews()) keys.merge(HotKeysOf(*sub));
  }
  keys.erase('\0');
  return keys;
}

std::set<char> HotKeysInFront() {
  tv::TProgram* program = tv::TProgram::application;
  tv::TView* top = program->TopView();
  if (top != nullptr && top != program) return HotKeysOf(*top);
  std::set<char> keys;
  if (tv::TView* window = tv::TProgram::deskTop->current) keys = HotKeysOf(*window);
  for (const tv::TMenuItem& item : *static_cast<tv::TMenuView*>(tv::TProgram::menuBar)->Menu())
    keys.insert(tv::HotKey(item.name));
  keys.erase('\0');
  return keys;
}

// The letters and digits of the "Alt+" keys the Keys window lists for the
// screen in front ("Alt+letter" names none).
std::set<char> ListedAltKeys() {
  std::set<char> keys;
  static const std::regex alt("Alt\\+([A-Z0-9])(?![a-z])");
  for (const app::TKeyLine& line : app::KeysFor(app::HelpCtxInFront())) {
    for (std::sregex_iterator m(line.keys.begin(), line.keys.end(), alt), end; m != end; ++m)
      keys.insert((*m)[1].str()[0]);
  }
  return keys;
}

std::string Letters(const std::set<char>& keys) { return std::string(keys.begin(), keys.end()); }

// Every screen's Keys window names each of its hot keys (Alt+letter) and no
// other: one row per screen, reached from the start by its keys.
TEST(KeysWindow, ListsEveryHotKeyOfEachScreenAndNoOther) {
  const auto keys = [](std::initializer_list<std::uint16_t> k, std::string typed = "") {
    return [k = std::vector<std::uint16_t>(k), typed](test::UiHarness& ui) {
      for (const std::uint16_t key : k) ui.Key(key);
      ui.Type(typed);
    };
  };
  const auto none = [](Installation&) {};
  const std::uint16_t esc = screen::kbEsc;
  constexpr auto kOKBox = static_cast<std::uint16_t>(common::hcMessageBox | common::mbOKButton >> 8);
  constexpr auto kYesNoCancelBox = static_cast<std::uint16_t>(
      common::hcMessageBox | (common::mbYesButton | common::mbNoButton | common::mbCancelButton) >> 8);
  struct HotKeyCase {
    const char* screen;
    std::uint16_t helpCtx;  // the screen's, which the keys listed follow
    const char* argument;
    std::function<void(Installation&)> prepare;  // after the table and GAME1.SAV are there
    std::function<void(test::UiHarness&)> go;
    std::vector<std::uint16_t> leave;
  };
  const HotKeyCase cases[] = {
      {"the desktop", app::hcDeskTop, "", none, keys({esc}), {}},
      {"the Open dialog", common::hcGameFile, "", none, keys({}), {esc}},
      {"Save as", common::hcGameFile, "1", none, keys({screen::kbAltF}, "v"), {esc}},
      {"the editor", common::hcEditor, "1", none, keys({}), {}},
      {"the unit types", common::hcUnitTypes, "1", none, keys({screen::kbCtrlB}), {esc}},
      {"the specifications", common::hcTypeSpecs, "1", none, keys({screen::kbCtrlB, screen::kbEnter}), {esc, esc}},
      {"Search", common::hcSearch, "1", none, keys({screen::kbCtrlB, screen::kbAltS}), {esc, esc}},
      {"Output to", common::hcOutputTo, "1", none, keys({screen::kbCtrlP}), {esc}},
      {"Change directory", common::hcChangeDir, "1", none, keys({screen::kbAltF}, "c"), {esc}},
      {"the characters", common::hcCharacters, "1", none, keys({screen::kbAltE}), {esc}},
      {"the research funding", common::hcResearch, "1", none, keys({screen::kbAltR}), {esc}},
      {"the magic items", common::hcMagicItems, "1", none, keys({screen::kbAltI}), {esc}},
      {"the changes", common::hcChanges, "1", none, keys({screen::kbCtrlD}), {esc}},
      {"About", common::hcAbout, "1", none, keys({screen::kbAltH}, "a"), {esc}},
      {"Locate Equipment Table", common::hcLocateTable, "",
       [](Installation& i) { std::filesystem::remove(i.ConfigPath()); }, keys({}), {esc}},
      {"a message box with OK", kOKBox, "x", none, keys({}), {screen::kbEnter, esc}},
      {"a question with Yes, No and Cancel", kYesNoCancelBox, "1", none,
       [](test::UiHarness& ui) { ui.Key(screen::kbAltT).Type("5").Key(screen::kbAltX); }, {esc}},
      {"the journal question", common::hcJournalQuestion, "3",
       [](Installation& i) {
         fixtures::Bytes original;
         i.WriteHalfSavedGame("GAME3.SAV", &original);
       },
       keys({}), {esc}},
  };
  for (const HotKeyCase& c : cases) {
    SCOPED_TRACE(c.screen);
    Installation inst;
    inst.Configure();
    inst.WriteGame("GAME1.SAV", Game());
    c.prepare(inst);
    test::UiHarness ui;
    c.go(ui);
    ui.Then([&] {
      EXPECT_EQ(app::HelpCtxInFront(), c.helpCtx);
      EXPECT_EQ(Letters(ListedAltKeys()), Letters(HotKeysInFront()));
    });
    for (const std::uint16_t key : c.leave) ui.Key(key);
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
