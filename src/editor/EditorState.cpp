#include "editor/EditorState.h"

#include "common/AppState.h"
#include "editor/GameDialog.h"

namespace editor {

gamedata::TUnitRecord* CurrentUnit = nullptr;
int CurrentSide = kPlayer1;
TUnitListBox* UnitList = nullptr;

TGameDialog* Editor() { return dynamic_cast<TGameDialog*>(common::GameDialog); }

void ResetEditorState() {
  CurrentUnit = nullptr;
  CurrentSide = kPlayer1;
  UnitList = nullptr;
}

}  // namespace editor
