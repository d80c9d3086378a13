#pragma once
// The editor's program-wide state: the unit the fields show, the side whose
// roster is listed, and the unit list. OpenGameDialog resets it; tests may
// too.
#include "gamedata/UnitRecord.h"

namespace editor {

class TGameDialog;
class TUnitListBox;

// The record in the saved game's unit table that the unit fields show, or
// nullptr while the listed roster is empty.
extern gamedata::TUnitRecord* CurrentUnit;
// gamedata::kPlayer1 or gamedata::kPlayer2.
extern int CurrentSide;
// The editor dialog's unit list; nullptr while no editor exists.
extern TUnitListBox* UnitList;

// The open game's editor dialog (common::GameDialog as its class), or nullptr.
TGameDialog* Editor();

// No current unit, player 1's side, no unit list and no undo history.
void ResetEditorState();

}  // namespace editor
