#include "app/EditorApp.h"

#include "app/About.h"
#include "app/AppState.h"
#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/EquipmentLocation.h"
#include "app/GameFileCheck.h"
#include "app/LoadGame.h"
#include "app/MessageBox.h"
#include "app/SaveCommands.h"
#include "editor/UnitFields.h"
#include "platform/screen/KeyCodes.h"
#include "platform/system/Paths.h"
#include "platform/views/MenuBar.h"

namespace app {

TEditorApp::TEditorApp(screen::Driver& screenDriver, const std::string& programDir, std::string_view argument)
    : tv::TApplication(screenDriver) {
  ResetAppState();
  // Before the menu bar exists, so it is never drawn with these enabled.
  DisableGameCommands();
  DisableCommand(cmAssignType);
  ConfigFileName = sys::ConfigFilePath(programDir);
  Init();
  if (!EnsureEquipmentPath()) {
    startupCancelled_ = true;
    return;
  }
  LoadEquipmentTable();
  OpenArgumentGame(argument);
}

void TEditorApp::OpenArgumentGame(std::string_view argument) {
  // Without an argument the Open dialog would come up here; it arrives with
  // the file dialog.
  if (argument.empty()) return;
  const std::optional<std::string> name = GameNameForArgument(argument);
  if (!name) {
    MessageBox(kUsageText, mbError | mbOKButton);
    return;
  }
  GameFileName = *name;
  if (CheckGameFile(GameFileName)) LoadGame(GameFileName);
}

tv::TView* TEditorApp::InitMenuBar(tv::TRect r) {
  using namespace screen;
  r.b.y = r.a.y + 1;
  return new tv::TMenuBar(r, tv::TMenu{
      tv::NewSubMenu(" ~F~ile ", 0, {
          tv::NewItem("~O~pen...", "Ctrl-O", kbCtrlO, cmOpenGame),
          tv::NewItem("~S~ave...", "Ctrl-S", kbCtrlS, cmSaveGame),
          tv::NewItem("Sa~v~e as...", "", kbNoKey, cmSaveGameAs),
          tv::NewLine(),
          tv::NewItem("~C~hange directory...", "", kbNoKey, cmChangeDirectory),
          tv::NewItem("~P~rint game...", "Ctrl-P", kbCtrlP, cmPrintGame),
          tv::NewItem("~B~rowse unit types...", "Ctrl-B", kbCtrlB, cmBrowseTypes),
          tv::NewLine(),
          tv::NewItem("E~x~it", "Alt-X", kbAltX, cmExit),
      }),
      tv::NewSubMenu(" ~H~elp ", 0, {
          tv::NewItem("~A~bout Varnok...", "", kbNoKey, cmAbout),
      }),
  });
}

tv::TView* TEditorApp::InitStatusLine(tv::TRect) { return nullptr; }

void TEditorApp::HandleEvent(tv::TEvent& event) {
  tv::TApplication::HandleEvent(event);
  if (event.what != tv::evCommand) return;
  switch (event.message.command) {
    case cmAbout:
      ShowAbout();
      break;
    case cmExit:
      Exit();
      break;
    case cmSaveGame:
      if (GameDialog != nullptr && GameDialog->Valid(tv::cmOK)) SaveGame();
      break;
    // Served by the features that the file dialogs, the editor, the browser
    // and the reports bring; until they are connected these do nothing.
    case cmOpenGame:
    case cmSaveGameAs:
    case cmChangeDirectory:
    case cmPrintGame:
    case cmBrowseTypes:
    case cmChooseType:
    case cmMagicItems:
    case cmCharacters:
    case cmResearch:
      break;
    default:
      return;
  }
  ClearEvent(event);
}

void TEditorApp::Exit() {
  if (GameDialog != nullptr) editor::CommitEditorFields();
  if (!GameIsModified() || AskSaveChanges()) EndModal(tv::cmCancel);
}

}  // namespace app
