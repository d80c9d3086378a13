/*
 * Writes the box's new state into the current unit as an undo step of its own.
 */
#include "editor/MovedCheckBox.h"

#include "editor/EditHistory.h"
#include "editor/EditorState.h"

namespace editor {

void TMovedCheckBox::Press(int item) {
  EndStep();
  tv::TCheckBoxes::Press(item);
  if (CurrentUnit != nullptr) gamedata::SetMoved(*CurrentUnit, (value & 1) != 0);
  EndStep();
}

}  // namespace editor
