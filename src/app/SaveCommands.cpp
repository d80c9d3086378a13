#include "app/SaveCommands.h"

#include <cstring>

#include "app/SafeSave.h"
#include "common/AppState.h"
#include "common/MessageBox.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "editor/UnitFields.h"
#include "gamedata/NameField.h"
#include "gamedata/SavedGame.h"

namespace app {

bool GameIsModified() {
  if (common::GameDialog == nullptr) return false;
  // Once set, only undo, redo, revert and a save clear it: nothing to test.
  if (common::GameModified) return true;
  const auto& game = gamedata::SavedGame;
  const gamedata::GameWideValues values = editor::EditorGameValues();
  bool changed = std::memcmp(game.UnitTable.data(), game.UnitTableCopy.data(), gamedata::kUnitTableSize) != 0;
  // The unit shown counts as it would be committed, so a field typed in is a
  // change before the roster moves on.
  if (!changed && editor::CurrentUnit != nullptr) {
    const gamedata::TUnitRecord shown = editor::CommittedUnit();
    changed = std::memcmp(&shown, editor::CurrentUnit, sizeof shown) != 0;
  }
  changed = changed || values.GoldP1 != game.GoldP1 || values.GoldP2 != game.GoldP2;
  changed = changed || (values.Turn != 0 && values.Turn != game.CurrentTurn);
  if (game.IsCampaign)
    changed = changed || values.DifficultyGold != game.DifficultyGold || values.DifficultyLevel != game.DifficultyLevel;
  // The title line holds at most 28 characters of a longer stored title.
  changed = changed || values.Title != game.GameTitle.substr(0, gamedata::kMaxNameLength);
  if (changed) common::GameModified = true;
  return common::GameModified;
}

bool AskSaveChanges() {
  const std::uint16_t answer =
      common::MessageBox(common::FitPath("Save ", common::GameFileName, "?"),
                         std::uint16_t{common::mbConfirmation} | common::mbYesButton | common::mbNoButton |
                             common::mbCancelButton);
  if (answer == tv::cmCancel) return false;
  if (answer != tv::cmYes) return true;
  // The caller goes on only when the changes the user chose to keep are
  // written: an invalid field, or a write that failed, was refused or was
  // cancelled, keeps the game open.
  return common::GameDialog != nullptr && common::GameDialog->Valid(tv::cmOK) &&
         SaveOpenGame(editor::EditorGameValues());
}

void SaveGame() {
  editor::CommitEditorFields();
  const std::uint16_t answer =
      common::MessageBox(common::FitPath("Save ", common::GameFileName, "?"),
                         std::uint16_t{common::mbConfirmation} | common::mbCancelButton | common::mbOKButton);
  if (answer == tv::cmOK && common::GameDialog != nullptr) SaveOpenGame(editor::EditorGameValues());
}

}  // namespace app
