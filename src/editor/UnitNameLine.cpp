/*
 * Edits the current unit's name and mirrors each change into the focused roster entry, leaving the
 * unit record's own name to the commit of the editor's fields.
 */
#include "editor/UnitNameLine.h"

#include "common/MessageBox.h"
#include "editor/EditorState.h"
#include "editor/UnitListBox.h"
#include "platform/screen/KeyCodes.h"

namespace editor {

void TUnitNameLine::HandleEvent(tv::TEvent& event) {
  if (event.what != tv::evKeyDown) {
    tv::TInputLine::HandleEvent(event);
    return;
  }
  const std::uint16_t key = event.keyDown.keyCode;
  if (key == screen::kbTab || key == screen::kbShiftTab) {
    // An accepted Tab stays uncleared, so the line's owner can still act on it; a refused one is
    // cleared and the focus stays.
    if (!Valid(tv::cmOK)) ClearEvent(event);
    return;
  }
  const std::string old = data;
  tv::TInputLine::HandleEvent(event);
  // Deleting the last letter of "A" leaves a single blank in the roster, not an empty entry.
  const std::string name = data.empty() ? std::string(" ") : data;
  if (name == old || CurrentUnit == nullptr || UnitList == nullptr || UnitList->List() == nullptr) return;
  auto& roster = *UnitList->List();
  const auto index = static_cast<std::size_t>(UnitList->focused);
  if (index >= roster.size()) return;
  roster[index] = name;
  UnitList->DrawView();
  CurrentUnit->NameEdited = 1;
}

bool TUnitNameLine::Valid(std::uint16_t command) {
  // With no unit shown there is no name to keep.
  if (command == tv::cmCancel || CurrentUnit == nullptr || HoldsName()) return true;
  common::MessageBox("Name field cannot be left blank.", std::uint16_t{common::mbError} | common::mbOKButton);
  data.clear();
  Select();
  SelectAll(true);
  return false;
}

bool TUnitNameLine::HoldsName() const {
  // The length 2 is needed because the NUL would otherwise end the literal after the blank.
  return data.find_first_not_of(std::string_view(" \0", 2)) != std::string::npos;
}

}  // namespace editor
