#include "app/LoadGame.h"

#include "app/AppState.h"
#include "app/Commands.h"
#include "app/MessageBox.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "gamedata/ReadGame.h"
#include "gamedata/SavedGame.h"
#include "platform/views/Group.h"

namespace app {

void LoadGame(const std::string& fileName) {
  const gamedata::LoadResult result = gamedata::ReadGame(fileName, gamedata::SavedGame);
  switch (result.Status) {
    case gamedata::LoadStatus::Ok:
      break;
    case gamedata::LoadStatus::PlayByMail:
      CloseGameWithError("Cannot edit PBM files");
      return;
    case gamedata::LoadStatus::OpenFailed:
    case gamedata::LoadStatus::ReadError:
      CloseGameWithError("Error reading file.");
      return;
  }
  GameModified = false;
  editor::OpenGameDialog();
}

void CloseGameWithError(const std::string& message) {
  MessageBox(message, mbError | mbOKButton);
  DisableGameCommands();
  tv::TView::DisableCommand(cmAssignType);
  GameFileName = kNoFileOpen;
  if (GameDialog != nullptr) {
    if (GameDialog->owner != nullptr) {
      GameDialog->owner->Delete(GameDialog);
    } else {
      delete GameDialog;
    }
    GameDialog = nullptr;
    editor::ResetEditorState();  // its unit list went with the dialog
  }
  GameModified = false;
}

}  // namespace app
