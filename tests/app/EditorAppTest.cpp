/*
 * Runs the whole application against a scratch installation and checks its start, menus, boxes,
 * browser and the mark for a changed game. Keys, clicks and checks are queued on the harness in
 * the order they are to happen. Those queued before Start meet the dialogs that the start itself
 * opens; the later ones are played by Run, or by RunApp where the script ends the program. The
 * outcome is read from the 80 by 25 screen and from global state such as GameFileName, GameDialog
 * and the enabled commands, so each test begins with an installation and a harness of its own.
 */
#include "app/EditorApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <string>
#include <vector>

#include "Installation.h"
#include "browser/BrowserButtons.h"
#include "browser/UnitTypesDialog.h"
#include "common/AppState.h"
#include "common/Commands.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/SavedGame.h"
#include "platform/screen/KeyCodes.h"
#include "support/ScreenText.h"
#include "support/UiHarness.h"

namespace {

using apptest::Installation;
using apptest::OnScreen;

// The application, recording every command that reaches its handler.
class TRecordingApp : public app::TEditorApp {
 public:
  using app::TEditorApp::TEditorApp;
  // The command is recorded before the base class runs, because handling an event may clear it and
  // its number would be lost.
  void HandleEvent(tv::TEvent& event) override {
    if (event.what == tv::evCommand) commands.push_back(event.message.command);
    app::TEditorApp::HandleEvent(event);
  }
  // Kept in order of arrival. A key whose command is disabled must leave no entry here, which the
  // screen alone could not show.
  std::vector<std::uint16_t> commands;
};

bool Has(const std::vector<std::uint16_t>& v, std::uint16_t c) {
  return std::find(v.begin(), v.end(), c) != v.end();
}

// The row of the screen that holds text, or -1.
int RowOf(test::UiHarness& ui, const std::string& text) {
  const std::vector<std::string> rows = ui.Screen();
  for (std::size_t y = 0; y < rows.size(); ++y) {
    if (rows[y].find(text) != std::string::npos) return static_cast<int>(y);
  }
  return -1;
}

// Reads the cell after the text's first character, in "Save..." the "a", so a shortcut letter at
// the start, like the C of Change directory, does not enter the comparison. Text that is not on
// the screen fails the test and gives 0 instead of indexing row -1.
std::uint8_t AttrOfText(test::UiHarness& ui, const std::string& text) {
  const int y = RowOf(ui, text);
  EXPECT_GE(y, 0) << text;
  if (y < 0) return 0;
  return ui.Attr(static_cast<int>(ui.Row(y).find(text)) + 1, y);
}

TEST(EditorApp, StartsWithTheOpenDialogAndAfterCancelAnEmptyDesktop) {
  Installation inst;
  inst.Configure();
  test::UiHarness ui;
  ui.Then([&] { EXPECT_TRUE(OnScreen(ui, " Open Saved Game ")); }).Key(screen::kbEsc);
  ui.Start<app::TEditorApp>(inst.program, "");
  // The titles carry their own blanks; nothing else is on the bar.
  const std::string bar = ui.Row(0);
  EXPECT_EQ(bar.substr(0, 12), " File  Help ") << bar;
  // The 12 columns of titles and these 68 blanks make up the 80 columns of the bar, so the
  // "Changed" mark cannot be there either.
  EXPECT_EQ(bar.substr(12), std::string(68, ' '));
  EXPECT_EQ(ui.Row(24), std::string(80, ' '));
  // The background character is taken from the screen itself. Rows 1 to 23 must then repeat it
  // over their full width, so a leftover dialog or frame would fail the loop.
  const char shade = ui.Row(1)[0];
  EXPECT_NE(shade, ' ');
  for (int y = 1; y < 24; ++y) EXPECT_EQ(ui.Row(y), std::string(80, shade)) << y;
  EXPECT_FALSE(tv::TView::CommandEnabled(common::cmSaveGame));
  EXPECT_FALSE(tv::TView::CommandEnabled(common::cmSaveGameAs));
  EXPECT_FALSE(tv::TView::CommandEnabled(common::cmPrintGame));
  EXPECT_FALSE(tv::TView::CommandEnabled(common::cmAssignType));
  EXPECT_EQ(common::GameFileName, "");
  EXPECT_EQ(common::GameDialog, nullptr);
}

TEST(EditorApp, FileMenuGreysTheGameCommandsAndTheirKeysDoNothing) {
  Installation inst;
  inst.Configure();
  test::UiHarness ui;
  ui.Key(screen::kbEsc);  // the Open dialog of a start without an argument
  // The reference is kept because the recorded commands are read only after Run has played the
  // keys.
  auto& application = ui.Start<TRecordingApp>(inst.program, "");
  ui.Key(screen::kbAltF).Then([&] {
    // This item's attribute is the yardstick: no colour value is fixed, only that the three game
    // items share one and that the others differ from it.
    const std::uint8_t greyed = AttrOfText(ui, "Save...");
    EXPECT_EQ(AttrOfText(ui, "Save as..."), greyed);
    EXPECT_EQ(AttrOfText(ui, "Print game..."), greyed);
    EXPECT_NE(AttrOfText(ui, "Change directory..."), greyed);
    EXPECT_NE(AttrOfText(ui, "Browse unit types..."), greyed);
    EXPECT_NE(AttrOfText(ui, "Exit"), greyed);
    EXPECT_NE(ui.Row(RowOf(ui, "Save...")).find("Ctrl-S"), std::string::npos);
    EXPECT_NE(ui.Row(RowOf(ui, "Exit")).find("Alt-X"), std::string::npos);
  });
  // Down from Open skips the greyed items: Enter on the second selectable
  // item chooses Change directory, whose dialog Esc closes.
  ui.Keys({screen::kbDown, screen::kbEnter}).Then([&] { EXPECT_TRUE(OnScreen(ui, " Change Directory ")); });
  ui.Key(screen::kbEsc);
  // Ctrl-S and Ctrl-P must do nothing without a game. Ctrl-B does open the browser, and the last
  // Esc closes it, so the screen should end as it began.
  ui.Keys({screen::kbCtrlS, screen::kbCtrlP, screen::kbCtrlB, screen::kbEsc});
  // Taken while the keys are still only queued, so it shows the desktop as the start left it.
  const std::vector<std::string> before = ui.Screen();
  ui.Run();
  // The two commands found further down prove that the recorder sees commands at all; without them
  // these absences would mean little.
  EXPECT_FALSE(Has(application.commands, common::cmSaveGame));
  EXPECT_FALSE(Has(application.commands, common::cmPrintGame));
  EXPECT_TRUE(Has(application.commands, common::cmChangeDirectory));
  EXPECT_TRUE(Has(application.commands, common::cmBrowseTypes));
  EXPECT_EQ(ui.Screen(), before);
}

TEST(EditorApp, AboutBoxShowsTheVersionCentredAndCloses) {
  struct CloseCase {
    const char* how;
    // Queues the input that closes the box. It is called after the text checks are queued, so the
    // box is still open when they run.
    std::function<void(test::UiHarness&)> close;
  };
  const CloseCase cases[] = {
      {"Enter", [](test::UiHarness& ui) { ui.Key(screen::kbEnter); }},
      {"Esc", [](test::UiHarness& ui) { ui.Key(screen::kbEsc); }},
      {"OK button", [](test::UiHarness& ui) { ui.Click(37, 18); }},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.how);
    Installation inst;
    inst.Configure();
    test::UiHarness ui;
    ui.Key(screen::kbEsc);  // the Open dialog of a start without an argument
    ui.Start<app::TEditorApp>(inst.program, "");
    // About stands below Keys in the Help menu.
    ui.Key(screen::kbAltH).Keys({screen::kbDown, screen::kbEnter}).Then([&] {
      // The 45x18 box centred on the desktop: columns 17-61, rows 3-20; its
      // text starts one in from the frame.
      EXPECT_NE(ui.Row(3).find(" About the Program "), std::string::npos);
      // Columns 18 to 60 are the 43 inside the frame of the 45-column box, and row 4 is the first
      // row under its title.
      EXPECT_TRUE(apptest::CentredAt(ui, 18, 4, 43, ""));
      EXPECT_TRUE(apptest::CentredAt(ui, 18, 5, 43, "Varnok v. " VARNOK_VERSION)) << ui.Row(5);
      EXPECT_TRUE(apptest::CentredAt(ui, 18, 6, 43, "\"Fantasy General\"(TM) utility")) << ui.Row(6);
      // Columns 34 to 43 of row 18 must hold the button's text, which is where the "OK button"
      // case clicks, at column 37.
      EXPECT_NE(ui.Row(18).substr(34, 10).find("OK"), std::string::npos);
    });
    c.close(ui);
    ui.Then([&] { EXPECT_FALSE(OnScreen(ui, "Varnok v. " VARNOK_VERSION)); });
    ui.Run();
  }
}

TEST(EditorApp, ArgumentOutsideZeroToNineShowsTheUsageBox) {
  for (const char* arg : {"x", "10", "-1", "3.5"}) {
    SCOPED_TRACE(arg);
    Installation inst;
    inst.Configure();
    // With this game present, "3.5" would open it if only the leading digit counted; GameDialog
    // staying null shows that the argument is judged whole.
    inst.WriteGame("GAME3.SAV", fixtures::GameSpec{});
    test::UiHarness ui;
    ui.Then([&] {
      // 81 characters: the 9-row box, rows 7-15; text area columns 23-57.
      EXPECT_NE(ui.Row(7).find(" Error "), std::string::npos);
      EXPECT_TRUE(apptest::CentredAt(ui, 23, 9, 35, "Usage: VARNOK n")) << ui.Row(9);
      EXPECT_TRUE(apptest::CentredAt(ui, 23, 10, 35, "where n is the number (0-9) of a")) << ui.Row(10);
      EXPECT_TRUE(apptest::CentredAt(ui, 23, 11, 35, "game in the current directory.")) << ui.Row(11);
    });
    ui.Key(screen::kbEnter);
    auto& application = ui.Start<app::TEditorApp>(inst.program, arg);
    // A wrong argument is not a cancelled start: once the box is closed, the application goes on
    // with an empty desktop.
    EXPECT_FALSE(application.StartupCancelled());
    EXPECT_EQ(tv::TProgram::application, &application);
    EXPECT_EQ(common::GameDialog, nullptr);
    EXPECT_EQ(common::GameFileName, "");
    EXPECT_FALSE(tv::TView::CommandEnabled(common::cmSaveGame));
  }
}

TEST(EditorApp, GameNumberOpensThatGame) {
  struct NumberCase {
    const char* arg;
    const char* file;
  };
  for (const NumberCase& c : {NumberCase{"0", "QUICKSAV.SAV"}, NumberCase{"05", "GAME5.SAV"},
                              NumberCase{"3", "GAME3.SAV"}}) {
    SCOPED_TRACE(c.arg);
    Installation inst;
    inst.Configure();
    // The three games stand side by side, each titled with its own file name, so GameTitle tells
    // which file was really loaded and not just which path was stored.
    for (const char* name : {"QUICKSAV.SAV", "GAME3.SAV", "GAME5.SAV"}) {
      fixtures::GameSpec spec;
      spec.title = name;
      inst.WriteGame(name, spec);
    }
    test::UiHarness ui;
    ui.Start<app::TEditorApp>(inst.program, c.arg);
    EXPECT_EQ(common::GameFileName, inst.save + "/" + c.file);
    EXPECT_NE(common::GameDialog, nullptr);
    EXPECT_EQ(gamedata::SavedGame.GameTitle, c.file);
    EXPECT_FALSE(common::GameModified);
    EXPECT_TRUE(tv::TView::CommandEnabled(common::cmSaveGame));
    EXPECT_TRUE(tv::TView::CommandEnabled(common::cmAssignType));
  }
}

TEST(EditorApp, AltXEndsTheProgramWithoutAQuestion) {
  struct ExitCase {
    const char* what;
    const char* arg;
  };
  for (const ExitCase& c : {ExitCase{"no game", ""}, ExitCase{"unchanged game", "1"}}) {
    SCOPED_TRACE(c.what);
    Installation inst;
    inst.Configure();
    inst.WriteGame("GAME1.SAV", fixtures::GameSpec{});
    test::UiHarness ui;
    // Only a start without a number shows the Open dialog. With "1" the Esc would find no such
    // dialog and be left over for the game.
    if (*c.arg == '\0') ui.Key(screen::kbEsc);  // the Open dialog
    ui.Start<app::TEditorApp>(inst.program, c.arg);
    ui.Key(screen::kbAltX);
    ui.RunApp();  // returns once the main loop has ended
    EXPECT_FALSE(OnScreen(ui, "Confirm"));
  }
}

TEST(EditorApp, CtrlBTheTypeButtonAndADoubleClickOpenTheBrowser) {
  Installation inst;
  inst.Configure();
  fixtures::GameSpec spec;
  // The type index is the record number expected in the browser's focused entry below, and it also
  // decides the class button.
  spec.units = {{.record = 0, .name = "Scout", .typeIndex = 13, .morale = 50}};
  inst.WriteGame("GAME1.SAV", spec);
  test::UiHarness ui;
  ui.Start<app::TEditorApp>(inst.program, "1");
  // Type 13 is of class 3: the editor opens the browser on that class.
  const auto browserShows = [&ui](std::uint16_t classButton, int focusedRecord) {
    // The cast gives null if some other view, or none of the browser's kind, is on top. ASSERT
    // then leaves only this lambda, and the script goes on with its Esc.
    auto* browser = dynamic_cast<browser::TUnitTypesDialog*>(ui.App().TopView());
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->ClassButtons->value, classButton);
    ASSERT_NE(browser->FocusedEntry(), nullptr);
    // A negative record means that any focused entry will do.
    if (focusedRecord >= 0) {
      EXPECT_EQ(gamedata::KeyRecordNumber(*browser->FocusedEntry()), focusedRecord);
    }
  };
  // Ctrl-B opens the browser on button 0 whatever the unit's type is. Alt-Y and the double click
  // follow the type: class 3 stands at button 4, one place further on.
  ui.Key(screen::kbCtrlB).Then([&] { browserShows(0, -1); }).Key(screen::kbEsc);
  ui.Key(screen::kbAltY).Then([&] { browserShows(4, 13); }).Key(screen::kbEsc);
  ui.DoubleClick(5, 10).Then([&] { browserShows(4, 13); }).Key(screen::kbEsc);
  ui.Run();
  // With no modal view left, TopView gives the application itself, so none of the three browsers
  // stayed open.
  EXPECT_EQ(ui.App().TopView(), &ui.App());
}

}  // namespace

TEST(EditorApp, ChangedStandsOnTheMenuBarWhileTheGameDiffersFromTheFile) {
  // A game-wide field (player 1's gold), and a unit's field (Morale), which
  // counts before the roster moves on and its value is committed.
  for (const std::uint16_t field : {screen::kbAlt1, screen::kbAltL}) {
    Installation inst;
    inst.Configure();
    fixtures::GameSpec spec;
    fixtures::UnitSpec unit;
    unit.name = "First";
    unit.morale = 50;
    spec.units = {unit};
    inst.WriteGame("GAME1.SAV", spec);
    test::UiHarness ui;
    // The last 8 of the 80 columns. The row is read at each call, so the same lambda serves before
    // the change, after it and after the undo.
    const auto mark = [&ui] { return ui.Row(0).substr(72); };
    ui.Start<app::TEditorApp>(inst.program, "1");
    // The field's key goes to it, Ctrl-Y empties it, 7 replaces the value and Tab moves on. A
    // single Ctrl-Z must then take the mark away again.
    ui.Then([&] { EXPECT_EQ(mark(), std::string(8, ' ')); })
        .Key(field)
        .Key(screen::kbCtrlY)
        .Type("7")
        .Key(screen::kbTab)
        .Then([&] {
          // Seven letters and a blank fill columns 72 to 79. The letters are compared with column
          // 2, the "i" of File, which is not the title's shortcut letter.
          EXPECT_EQ(mark(), "Changed ") << field;
          // In the menu bar's own colours.
          for (int x = 72; x < 79; ++x) EXPECT_EQ(ui.Attr(x, 0), ui.Attr(2, 0)) << x;
        })
        .Key(screen::kbCtrlZ)
        .Then([&] { EXPECT_EQ(mark(), std::string(8, ' ')) << field; })
        .Key(screen::kbAltX);  // undone to the file, the game is left without a question
    // The script ends with Alt-X, so the main loop is run to its end. A Confirm box here would
    // mean that the undone game still counted as changed.
    ui.RunApp();
    EXPECT_FALSE(OnScreen(ui, "Confirm")) << field;
  }
}
