#include "app/SaveCommands.h"

#include <cstring>

#include "app/AppState.h"
#include "app/MessageBox.h"
#include "controls/LongInputLine.h"
#include "controls/WordInputLine.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "editor/UnitFields.h"
#include "gamedata/NameField.h"
#include "gamedata/SavedGame.h"
#include "gamedata/WriteGame.h"
#include "platform/views/RadioButtons.h"

namespace app {

namespace {

// Writes the open game with the game-wide values of the editor's controls.
// True when the game was written; a failure has shown "Error writing file."
// and leaves the game counted as changed.
bool WriteEditedGame() {
  editor::TGameDialog* dialog = editor::Editor();
  if (dialog == nullptr) return false;
  gamedata::GameWideValues values;
  values.Title = dialog->TitleLine->data;
  values.Turn = dialog->TurnLine->Value();
  values.GoldP1 = dialog->GoldLine1->Value();
  values.GoldP2 = dialog->GoldLine2->Value();
  if (dialog->LevelDifficulty != nullptr) values.DifficultyLevel = dialog->LevelDifficulty->value;
  if (dialog->GoldDifficulty != nullptr) values.DifficultyGold = dialog->GoldDifficulty->value;
  if (gamedata::WriteGame(GameFileName, gamedata::SavedGame, values) != gamedata::WriteResult::Ok) {
    MessageBox("Error writing file.", std::uint16_t{mbError} | mbOKButton);
    return false;
  }
  GameModified = false;
  return true;
}

}  // namespace

bool GameIsModified() {
  editor::TGameDialog* dialog = editor::Editor();
  if (dialog == nullptr) return false;
  const auto& game = gamedata::SavedGame;
  bool changed = std::memcmp(game.UnitTable.data(), game.UnitTableCopy.data(), gamedata::kUnitTableSize) != 0;
  changed = changed || dialog->GoldLine1->Value() != game.GoldP1 || dialog->GoldLine2->Value() != game.GoldP2;
  const std::uint16_t turn = dialog->TurnLine->Value();
  changed = changed || (turn != 0 && turn != game.CurrentTurn);
  if (game.IsCampaign)
    changed = changed || dialog->GoldDifficulty->value != game.DifficultyGold ||
              dialog->LevelDifficulty->value != game.DifficultyLevel;
  // The title line holds at most 28 characters of a longer stored title.
  changed = changed || dialog->TitleLine->data != game.GameTitle.substr(0, gamedata::kMaxNameLength);
  if (changed) GameModified = true;
  return GameModified;
}

bool AskSaveChanges() {
  const std::uint16_t answer =
      MessageBox("Save " + GameFileName + "?", std::uint16_t{mbConfirmation} | mbYesButton | mbNoButton | mbCancelButton);
  if (answer == tv::cmCancel) return false;
  if (answer != tv::cmYes) return true;
  // The caller goes on only when the changes the user chose to keep are
  // written: an invalid field or a failed write keeps the game open.
  return GameDialog != nullptr && GameDialog->Valid(tv::cmOK) && WriteEditedGame();
}

void SaveGame() {
  editor::CommitEditorFields();
  const std::uint16_t answer =
      MessageBox("Save " + GameFileName + "?", std::uint16_t{mbConfirmation} | mbCancelButton | mbOKButton);
  if (answer == tv::cmOK) WriteEditedGame();
}

}  // namespace app
