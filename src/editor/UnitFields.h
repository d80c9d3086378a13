#pragma once
// Moving values between the editor's unit controls and CurrentUnit.
#include "gamedata/UnitRecord.h"

namespace editor {

// The record CurrentUnit would hold after CommitEditorFields: the unit
// controls' values, and the record's own where a field would refuse (a
// blank name, a number outside its range). Asks no field, shows no message
// and changes nothing. An empty record without a current unit.
gamedata::TUnitRecord CommittedUnit();

// Copies the unit controls into CurrentUnit. The dialog is validated first
// so that a refusing field shows its message, but the values are copied all
// the same. Nothing happens without a current unit or an editor.
void CommitEditorFields();

// Validates the editor as Save does and, when every field accepts, commits
// the unit fields. False when a field refused (its message has shown and it
// has the focus); true when committed, and when no editor is open. For the
// features that change the current unit and then show its fields again, so
// that nothing typed into them is lost.
bool CommitEditorFieldsChecked();

// Fills the unit controls from CurrentUnit and the focused roster entry.
// Without a current unit the unit controls are hidden and hold values that
// pass validation, so they show and change nothing.
void ShowUnitFields();

}  // namespace editor
