#include "app/LoadGame.h"

#include "common/AppState.h"
#include "common/Commands.h"
#include "common/MessageBox.h"
#include "editor/GameDialog.h"
#include "gamedata/ReadGame.h"
#include "gamedata/SavedGame.h"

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
  common::GameModified = false;
  editor::OpenGameDialog();
}

void CloseGameWithError(const std::string& message) {
  common::MessageBox(message, common::mbError | common::mbOKButton);
  common::DisableGameCommands();
  tv::TView::DisableCommand(common::cmAssignType);
  common::GameFileName = common::kNoFileOpen;
  editor::CloseGameDialog();
  common::GameModified = false;
}

}  // namespace app
