/*
 * Holds the unit, side and list pointers that the editor's controls and dialogs share, and clears
 * them together with the undo history when an editor opens or closes.
 */
#include "editor/EditorState.h"

#include "common/AppState.h"
#include "editor/EditHistory.h"
#include "editor/GameDialog.h"
#include "gamedata/SavedGame.h"

namespace editor {

gamedata::TUnitRecord* CurrentUnit = nullptr;
int CurrentSide = gamedata::kPlayer1;
TUnitListBox* UnitList = nullptr;

TGameDialog* Editor() { return dynamic_cast<TGameDialog*>(common::GameDialog); }

void ResetEditorState() {
  CurrentUnit = nullptr;
  CurrentSide = gamedata::kPlayer1;
  UnitList = nullptr;
  EndHistory();
}

}  // namespace editor
