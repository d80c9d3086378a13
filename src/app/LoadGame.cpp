#include "app/LoadGame.h"

#include "common/AppState.h"
#include "common/Commands.h"
#include "common/MessageBox.h"
#include "editor/GameDialog.h"
#include "gamedata/Journal.h"
#include "gamedata/ReadGame.h"
#include "gamedata/SavedGame.h"

namespace app {

namespace {

// A journal left by a save that was cut short: offer to put the old bytes
// back before the game is read. No leaves the file as it is. True when the
// journal stays: the question was left unanswered or the restore failed.
bool OfferJournalRestore(const std::string& fileName) {
  gamedata::TJournal journal;
  switch (gamedata::FindJournal(fileName, &journal)) {
    case gamedata::JournalState::None:
      return false;
    case gamedata::JournalState::Stale:
      gamedata::RemoveJournal(fileName);
      return false;
    case gamedata::JournalState::Pending:
      break;
  }
  const std::uint16_t answer =
      common::MessageBox(common::FitPath("A save of ", fileName, " did not finish. Put back the bytes it replaced?"),
                         common::mbConfirmation | common::mbYesButton | common::mbNoButton);
  if (answer == tv::cmYes) {
    if (gamedata::RestoreJournal(fileName, journal) == 0) return false;
    common::MessageBox("Error writing file.", common::mbError | common::mbOKButton);
  } else if (answer == tv::cmNo) {
    gamedata::RemoveJournal(fileName);
    return false;
  }
  return true;
}

}  // namespace

void LoadGame(const std::string& fileName) {
  const bool unanswered = OfferJournalRestore(fileName);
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
  gamedata::SavedGame.JournalUnanswered = unanswered;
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
