#pragma once
// Puts every piece of program-wide state back to where start-up begins:
// the shell's file state, the browser's order and search, the editor's
// references, the game image, the equipment table and the fault seam.
#include "browser/BrowserState.h"
#include "common/AppState.h"
#include "editor/EditorState.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/SavedGame.h"
#include "platform/system/Fault.h"

namespace test {

inline void ResetProgramState() {
  common::ResetAppState();
  browser::ResetBrowserState();
  editor::ResetEditorState();
  gamedata::ResetEquipmentTable();
  gamedata::ResetSavedGame();
  sys::ClearFaults();
}

}  // namespace test
