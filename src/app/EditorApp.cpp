/*
 * Runs the interactive editor: starts it up, offers the menu, and carries out the chosen commands
 * through the dialogs and file functions of other modules. Menu entries only name command numbers,
 * which HandleEvent maps to actions. The open game is reached through shared state in common:
 * GameDialog is tested for null before it is used, and GameModified drives the mark in the menu
 * bar. Text still in the editor's fields has to be committed before the game is compared or
 * replaced.
 */
#include "app/EditorApp.h"

#include "app/About.h"
#include "app/ChangeDirectory.h"
#include "app/CommandLine.h"
#include "app/EditorMenuBar.h"
#include "app/EquipmentLocation.h"
#include "app/GameFileCheck.h"
#include "app/KeysWindow.h"
#include "app/LoadGame.h"
#include "app/OpenGame.h"
#include "app/PrintGame.h"
#include "app/SaveAs.h"
#include "app/SaveCommands.h"
#include "browser/UnitTypesDialog.h"
#include "common/AppState.h"
#include "common/Commands.h"
#include "common/MessageBox.h"
#include "editor/CharactersDialog.h"
#include "editor/MagicItemsDialog.h"
#include "editor/ResearchDialog.h"
#include "editor/UnitFields.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/MenuBar.h"

namespace app {

namespace {

// The saved games the file dialogs list.
constexpr std::string_view kGameWildCard = "*.SAV";

// The screens need 80 columns (the editor's width) and 24 rows (the
// Research dialog reaches row 23).
constexpr tv::TPoint kLeastScreen{80, 24};

// Code page 437 has no multiplication sign: the screen shows an x.
std::string TooSmallNotice(tv::TPoint screen) {
  return "Varnok needs a terminal of at least " + std::to_string(kLeastScreen.x) + "x" +
         std::to_string(kLeastScreen.y) + "; this one is " + std::to_string(screen.x) + "x" +
         std::to_string(screen.y) + ".";
}

}  // namespace

TEditorApp::TEditorApp(screen::Driver& screenDriver, const std::string& programDir, std::string_view argument)
    : tv::TApplication(screenDriver) {
  // The steps below fill the shared state, so the reset has to come before them.
  common::ResetAppState();
  // Before the menu bar exists, so it is never drawn with these enabled.
  common::DisableGameCommands();
  DisableCommand(common::cmAssignType);
  SetLeastSize(kLeastScreen, screen::kbAltX, TooSmallNotice);
  // Called from this constructor's body because virtual calls made while the base class is being
  // constructed would not reach the InitMenuBar and InitStatusLine defined here.
  Init();
  // On a cancel neither the table nor a game is loaded, and the caller must ask StartupCancelled
  // before running the application.
  if (!EnsureEquipmentPath(programDir)) {
    startupCancelled_ = true;
    return;
  }
  LoadEquipmentTable();
  OpenArgumentGame(argument);
}

void TEditorApp::OpenArgumentGame(std::string_view argument) {
  // Handled first because GameNameForArgument gives nullopt for empty text too, which would bring
  // up the usage box instead of the Open dialog.
  if (argument.empty()) {
    OpenGame(kGameWildCard);
    return;
  }
  const std::optional<std::string> name = GameNameForArgument(argument);
  if (!name) {
    common::MessageBox(kUsageText, common::mbError | common::mbOKButton);
    return;
  }
  common::GameFileName = *name;
  // The name is relative, so argument 5 looks for GAME5.SAV in the current directory; it is loaded
  // only if the check passes.
  if (CheckGameFile(common::GameFileName)) LoadGame(common::GameFileName);
}

tv::TView* TEditorApp::InitMenuBar(tv::TRect r) {
  using namespace screen;
  r.b.y = r.a.y + 1;
  // The shortcut text is only shown; the key code beside it does the work, so the two must be
  // changed together.
  return new TEditorMenuBar(r, tv::TMenu{
      tv::NewSubMenu(" ~F~ile ", 0, {
          tv::NewItem("~O~pen...", "Ctrl-O", kbCtrlO, common::cmOpenGame),
          tv::NewItem("~S~ave...", "Ctrl-S", kbCtrlS, common::cmSaveGame),
          tv::NewItem("Sa~v~e as...", "", kbNoKey, common::cmSaveGameAs),
          tv::NewLine(),
          tv::NewItem("~C~hange directory...", "", kbNoKey, common::cmChangeDirectory),
          tv::NewItem("~P~rint game...", "Ctrl-P", kbCtrlP, common::cmPrintGame),
          tv::NewItem("~B~rowse unit types...", "Ctrl-B", kbCtrlB, common::cmBrowseTypes),
          tv::NewLine(),
          tv::NewItem("E~x~it", "Alt-X", kbAltX, common::cmExit),
      }),
      tv::NewSubMenu(" ~H~elp ", 0, {
          tv::NewItem("~K~eys...", "F1", kbF1, common::cmKeys),
          tv::NewItem("~A~bout Varnok...", "", kbNoKey, common::cmAbout),
      }),
  });
}

tv::TView* TEditorApp::InitStatusLine(tv::TRect) { return nullptr; }

void TEditorApp::Idle() {
  tv::TApplication::Idle();
  // The change test sets GameModified as soon as it finds a difference.
  GameIsModified();
  // UpdateMark redraws only when GameModified differs from what was last drawn, so it can run on
  // each idle pass. It has to follow the change test, or the mark would lag one pass behind.
  if (auto* bar = dynamic_cast<TEditorMenuBar*>(menuBar)) bar->UpdateMark();
}

bool TEditorApp::NextEvent(tv::TEvent& event) {
  if (!tv::TApplication::NextEvent(event)) return false;
  // F1 works in front of every screen, so it is taken before any view.
  if (event.what == tv::evKeyDown && event.keyDown.keyCode == screen::kbF1) {
    ShowKeys();
    // Without this the same key press would go on to the menu's F1 entry and open the window again
    // through cmKeys.
    ClearEvent(event);
  }
  return true;
}

void TEditorApp::HandleEvent(tv::TEvent& event) {
  tv::TApplication::HandleEvent(event);
  // The base class goes first; an event it has used up is no longer a command and stops here.
  if (event.what != tv::evCommand) return;
  switch (event.message.command) {
    case common::cmKeys:
      ShowKeys();
      break;
    case common::cmAbout:
      ShowAbout();
      break;
    case common::cmExit:
      Exit();
      break;
    case common::cmOpenGame:
      if (common::GameDialog != nullptr) editor::CommitEditorFields();
      OpenGame(kGameWildCard);
      break;
    case common::cmChangeDirectory:
      ChangeDirectory();
      break;
    case common::cmSaveGame:
      // The dialog may refuse to validate its fields, and then nothing is saved.
      if (common::GameDialog != nullptr && common::GameDialog->Valid(tv::cmOK)) SaveGame();
      break;
    case common::cmSaveGameAs:
      if (common::GameDialog != nullptr && common::GameDialog->Valid(tv::cmOK)) SaveGameAs(kGameWildCard);
      break;
    case common::cmPrintGame:
      PrintGameReport();
      break;
    case common::cmMagicItems:
      editor::ChooseMagicItem();
      break;
    case common::cmCharacters:
      editor::EditCharacters();
      break;
    case common::cmResearch:
      editor::EditResearch();
      break;
    case common::cmBrowseTypes:
      browser::BrowseUnitTypes(true);
      break;
    case common::cmChooseType:
      browser::BrowseUnitTypes(false);
      break;
    default:
      // Returns without clearing, so a command unknown here is not marked as handled.
      return;
  }
  ClearEvent(event);
}

void TEditorApp::Exit() {
  // An edit not yet stored in the game would escape the change test below, and the program would
  // end without asking.
  if (common::GameDialog != nullptr) editor::CommitEditorFields();
  // An unchanged game ends the loop without a question; when AskSaveChanges returns false the
  // program keeps running.
  if (!GameIsModified() || AskSaveChanges()) EndModal(tv::cmCancel);
}

}  // namespace app
