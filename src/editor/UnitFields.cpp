/*
 * Carries values both ways between the editor's unit controls and the record CurrentUnit points
 * to. Showing a unit fills the controls from its record and its roster line; committing builds a
 * full copy of the record from the controls and assigns it back in one step. CurrentUnit, UnitList
 * and the open dialog are shared state and are checked for null before use. A commit has to come
 * before CurrentUnit is moved, since the controls still hold the values of the unit they were
 * filled from.
 */
#include "editor/UnitFields.h"

#include <cstdio>
#include <string>

#include "common/AppState.h"
#include "common/Commands.h"
#include "controls/WordInputLine.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "editor/MovedCheckBox.h"
#include "editor/StatusButtons.h"
#include "editor/UnitListBox.h"
#include "editor/UnitNameLine.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/NameTables.h"
#include "gamedata/SavedGame.h"

namespace editor {

namespace {

// Zero-based position of Broken among the status buttons. The record stores kStatusBroken for it,
// while the other three positions are stored as their own numbers.
constexpr std::uint16_t kBrokenItem = 3;

// Pads the number to three places, so 1 gives "  1 kill" and 12 gives " 12 kills"; only exactly 1
// takes the singular.
std::string KillsString(unsigned kills) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%3u", kills);
  return std::string(digits) + (kills == 1 ? " kill" : " kills");
}

const char* CategoryName(gamedata::TUnitCategory category) {
  switch (category) {
    case gamedata::TUnitCategory::Hero: return "Hero";
    case gamedata::TUnitCategory::Volunteer: return "Volunteer";
    case gamedata::TUnitCategory::Regular: break;
  }
  return "Regular";
}

// The field's value when it is within the field's range, else the record's.
std::uint16_t Checked(controls::TWordInputLine* line, std::uint16_t recorded) {
  return line->ValueInRange() ? line->Value() : recorded;
}

// The byte fields' ranges (at most 0 to 100) fit a byte.
std::uint8_t CheckedByte(controls::TWordInputLine* line, std::uint8_t recorded) {
  return static_cast<std::uint8_t>(Checked(line, recorded) & 0xFF);
}

// Gives the unit's roster entry the record's name again, after the name line
// renamed it to a blank that is not kept.
void RestoreRosterName(const gamedata::TUnitRecord& unit) {
  auto& game = gamedata::SavedGame;
  // The index is a pointer distance, so unit must be an element of UnitTable itself; a copy would
  // give a meaningless index.
  const auto record = static_cast<std::size_t>(&unit - game.UnitTable.data());
  // Records alternate between the two players: record 6 belongs to player 0, record 7 to player 1.
  const auto player = record % 2;
  auto& roster = game.Rosters[player];
  for (std::size_t i = 0; i < roster.size(); ++i) {
    // Slots hold byte offsets into the unit table, hence the multiplication by the record size.
    if (game.RosterSlots[player][i] != record * gamedata::kUnitRecordSize) continue;
    roster[i] = gamedata::UnitNameOf(unit);
    if (UnitList != nullptr) UnitList->DrawView();
    return;
  }
}

}  // namespace

gamedata::TUnitRecord CommittedUnit() {
  TGameDialog* dialog = Editor();
  if (CurrentUnit == nullptr) return {};
  // Starting from a copy keeps what is not read from a control here, such as the kills, type and
  // magic item.
  gamedata::TUnitRecord unit = *CurrentUnit;
  if (dialog == nullptr) return unit;
  // A field that refuses keeps the record's value: a blank name would empty
  // the slot and so drop the unit from the game, and a number out of range
  // would be stored cut to its byte.
  if (dialog->UnitNameLine->HoldsName()) gamedata::SetUnitName(unit, dialog->UnitNameLine->data);
  unit.Row = Checked(dialog->RowLine, unit.Row);
  unit.Column = Checked(dialog->ColumnLine, unit.Column);
  unit.Dead = CheckedByte(dialog->DeadLine, unit.Dead);
  unit.Wounds = CheckedByte(dialog->WoundsLine, unit.Wounds);
  unit.Morale = CheckedByte(dialog->MoraleLine, unit.Morale);
  unit.Experience = Checked(dialog->ExperienceLine, unit.Experience);
  const std::uint16_t status = dialog->StatusButtons->value;
  // Button 3 becomes kStatusBroken; 0 to 2 are stored unchanged. ShowUnitFields does the reverse.
  unit.Status = static_cast<std::uint8_t>(status == kBrokenItem ? gamedata::kStatusBroken : status);
  return unit;
}

void CommitEditorFields() {
  TGameDialog* dialog = Editor();
  if (CurrentUnit == nullptr || dialog == nullptr) return;
  dialog->Valid(tv::cmOK);
  const gamedata::TUnitRecord unit = CommittedUnit();
  // A refused field is an edit that is not written, so the game counts as
  // changed.
  if (!dialog->UnitNameLine->HoldsName()) {
    // Takes the table's record rather than the local copy, because the roster entry is found by
    // the record's address.
    RestoreRosterName(*CurrentUnit);
    common::GameModified = true;
  }
  for (controls::TWordInputLine* line :
       {dialog->RowLine, dialog->ColumnLine, dialog->DeadLine, dialog->WoundsLine, dialog->MoraleLine,
        dialog->ExperienceLine})
    if (!line->ValueInRange()) common::GameModified = true;
  *CurrentUnit = unit;
}

bool CommitEditorFieldsChecked() {
  TGameDialog* dialog = Editor();
  if (dialog == nullptr) return true;
  // Returns before anything is copied, whereas CommitEditorFields writes the accepted fields even
  // when another refuses.
  if (!dialog->Valid(tv::cmOK)) return false;
  CommitEditorFields();
  return true;
}

void ShowUnitFields() {
  TGameDialog* dialog = Editor();
  if (dialog == nullptr || UnitList == nullptr) return;
  dialog->ShowUnitControls(CurrentUnit != nullptr);
  if (CurrentUnit == nullptr) {
    tv::TView::DisableCommands({common::cmMagicItems, common::cmChooseType});
    return;
  }
  const gamedata::TUnitRecord& unit = *CurrentUnit;
  const auto index = static_cast<std::size_t>(UnitList->focused);
  const auto& roster = *UnitList->List();
  // An index past the end of the roster shows an empty name instead of reading outside it.
  dialog->UnitNameLine->SetText(index < roster.size() ? roster[index] : std::string());
  SetStaticText(dialog->KillsText, KillsString(unit.Kills));
  const auto category = gamedata::UnitCategory(gamedata::SavedGame, CurrentSide, index);
  SetStaticText(dialog->CategoryText, CategoryName(category));
  SetStaticText(dialog->TypeText, gamedata::TypeText(unit.TypeIndex));
  const gamedata::TEquipRecord* type = gamedata::TypeRecord(unit.TypeIndex);
  tv::TView::EnableCommand(common::cmChooseType);
  const bool siegeEngine = type != nullptr && type->UnitClass == gamedata::kSiegeEngineClass;
  // Both branches set the command, since its state would otherwise carry over from the unit shown
  // before.
  if (category == gamedata::TUnitCategory::Volunteer || siegeEngine)
    tv::TView::DisableCommand(common::cmMagicItems);
  else
    tv::TView::EnableCommand(common::cmMagicItems);
  const std::uint16_t moved = gamedata::IsMoved(unit) ? 1 : 0;
  dialog->MovedBox->SetData(&moved);
  dialog->RowLine->SetValue(unit.Row);
  dialog->ColumnLine->SetValue(unit.Column);
  SetStaticText(dialog->ItemText, gamedata::MagicItemName(unit.MagicItem));
  dialog->DeadLine->SetValue(unit.Dead);
  dialog->WoundsLine->SetValue(unit.Wounds);
  dialog->MoraleLine->SetValue(unit.Morale);
  dialog->ExperienceLine->SetValue(unit.Experience);
  const std::uint16_t status = unit.Status == gamedata::kStatusBroken ? kBrokenItem : unit.Status;
  dialog->StatusButtons->SetData(&status);
}

}  // namespace editor
