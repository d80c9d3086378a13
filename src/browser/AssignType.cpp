/*
 * Applies a type key picked in the browser to the editor's current unit. The key is resolved to a
 * record number and record first; then the unit's record is changed, and last the roster entry
 * that shows its name. The roster is touched only when the name changes.
 */
#include "browser/AssignType.h"

#include <string>

#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "editor/UnitListBox.h"
#include "editor/UnitNameLine.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/NameField.h"

namespace browser {

namespace {

// The unit's name as the renaming rule makes it, from the name shown.
std::string RenamedUnit(const std::string& shownName, const gamedata::TEquipRecord& type) {
  const std::size_t space = shownName.find(' ');
  // The blank is kept with the word: "Red Guard" given the type "Archers" becomes "Red Archers". A
  // name without a blank is replaced whole by the type's name.
  const std::string firstWord = space == std::string::npos ? std::string() : shownName.substr(0, space + 1);
  return (firstWord + gamedata::TypeNameOf(type)).substr(0, gamedata::kMaxNameLength);
}

}  // namespace

bool AssignType(std::string_view entry) {
  editor::TGameDialog* dialog = editor::Editor();
  gamedata::TUnitRecord* unit = editor::CurrentUnit;
  const int number = gamedata::KeyRecordNumber(entry);
  const gamedata::TEquipRecord* type = number < 0 ? nullptr : gamedata::TypeRecord(static_cast<unsigned>(number));
  // Every check comes before the first write, so a refusal leaves the unit as it was.
  if (dialog == nullptr || unit == nullptr || type == nullptr) return false;

  unit->TypeIndex = static_cast<std::uint16_t>(number);
  if (gamedata::IsSiegeEngine(*type)) unit->MagicItem = 0;
  // Still a success: the type has changed and only the user's own name is kept.
  if (unit->NameEdited != 0) return true;
  const std::string name = RenamedUnit(dialog->UnitNameLine->data, *type);
  // A blank name would empty the slot and drop the unit at the next save.
  if (name.find_first_not_of(' ') == std::string::npos) return true;
  gamedata::SetUnitName(*unit, name);
  tv::TStringList* roster = editor::UnitList != nullptr ? editor::UnitList->List() : nullptr;
  const auto focused = static_cast<std::size_t>(editor::UnitList != nullptr ? editor::UnitList->focused : 0);
  if (roster != nullptr && focused < roster->size()) {
    (*roster)[focused] = name;
    editor::UnitList->DrawView();
  }
  return true;
}

}  // namespace browser
