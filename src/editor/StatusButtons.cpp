#include "editor/StatusButtons.h"

#include "editor/EditHistory.h"
#include "editor/EditorState.h"
#include "editor/UnitFields.h"

namespace editor {

void TStatusButtons::Changed(int item) {
  if ((item != 1 && item != 2) || CurrentUnit == nullptr) return;
  // The buttons hold the new status already, so what was typed into the
  // unit's fields before goes into this step.
  CommitEditorFields();
  CurrentUnit->Morale = 100;
  CurrentUnit->Wounds = 0;
  CurrentUnit->Dead = 0;
  gamedata::SetMoved(*CurrentUnit, false);
  CurrentUnit->Status = static_cast<std::uint8_t>(value);
  ShowUnitFields();
  EndStep();
}

}  // namespace editor
