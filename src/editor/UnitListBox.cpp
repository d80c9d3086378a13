/*
 * Draws the roster of CurrentSide and makes the focused line the unit being edited. A key or mouse
 * press is let through only when the open dialog validates; a focus change then commits the old
 * unit's fields, moves the focus, points CurrentUnit at the new unit and fills the fields from it.
 * An empty roster ends with CurrentUnit null.
 */
#include "editor/UnitListBox.h"

#include <algorithm>
#include <string_view>

#include "common/AppState.h"
#include "common/Commands.h"
#include "editor/EditHistory.h"
#include "editor/EditorState.h"
#include "editor/UnitFields.h"
#include "gamedata/SavedGame.h"

namespace editor {

namespace {

// Entries of the list viewer's palette.
constexpr std::uint8_t kNormal = 1;
constexpr std::uint8_t kFocused = 3;
constexpr std::uint8_t kSelected = 4;
constexpr std::uint8_t kDivider = 5;

}  // namespace

void TUnitListBox::Draw() {
  const bool hasFocus = GetState(tv::sfFocused);
  const int count = items_ != nullptr ? static_cast<int>(items_->size()) : 0;
  const auto colorOf = [this](std::uint8_t entry) { return static_cast<std::uint8_t>(GetColor(entry)); };
  const std::uint8_t normal = colorOf(kNormal);
  const std::uint8_t dead = colorOf(kDivider);
  const std::uint8_t current = colorOf(hasFocus ? kFocused : kSelected);
  // All the rows in one buffer, written at once: each row a blank and the
  // unit's name, cut to the row.
  const int width = std::max(size.x, 0);
  // Row r starts at cell r * width, so with a width of 20 row 2 starts at cell 40.
  tv::TDrawBuffer b(width * std::max(size.y, 0));
  for (int r = 0; r < size.y; ++r) {
    const int item = topItem + r;
    std::string_view name;
    std::uint8_t color = normal;
    if (item < count) {
      name = (*items_)[static_cast<std::size_t>(item)];
      const auto& unit = gamedata::RosterUnit(gamedata::SavedGame, CurrentSide, static_cast<std::size_t>(item));
      if (unit.Status == gamedata::kStatusDead) color = dead;
    }
    // Checked after the dead colour is chosen, so a focused dead unit shows as current.
    if (item == focused) {
      color = current;
      if (hasFocus) SetCursor(1, r);
    }
    b.MoveChar(r * width, ' ', color, width);
    if (width > 1) b.MoveStr(r * width + 1, name.substr(0, static_cast<std::size_t>(width - 1)), color);
  }
  WriteBuf(0, 0, width, size.y, b);
}

void TUnitListBox::HandleEvent(tv::TEvent& event) {
  if (event.what == tv::evMouseDown || event.what == tv::evKeyDown) {
    // Checked before the base class can move the focus, which would refill the fields and lose the
    // refused text.
    if (common::GameDialog != nullptr && !common::GameDialog->Valid(tv::cmOK)) {
      ClearEvent(event);
      return;
    }
    if (event.what == tv::evMouseDown && event.mouse.doubleClick) {
      PutCommand(common::cmChooseType);
      ClearEvent(event);
      return;
    }
  }
  tv::TListBox::HandleEvent(event);
}

void TUnitListBox::FocusItem(int item) {
  EndStep();
  // Must run while CurrentUnit is still the unit being left; later it would write that unit's
  // values into the next one.
  CommitEditorFields();
  tv::TListBox::FocusItem(item);
  CurrentUnit = &gamedata::RosterUnit(gamedata::SavedGame, CurrentSide, static_cast<std::size_t>(focused));
  ShowUnitFields();
  // Only shown, the unit is not changed, though a field clamps a value.
  KeepStateAsStart();
}

void TUnitListBox::ShowRoster(int side) {
  auto& game = gamedata::SavedGame;
  const tv::TListBoxRec record{&game.Rosters[side], game.RosterSelection[side]};
  SetData(&record);
  if (range == 0) {
    // Commits first, because a commit does nothing once CurrentUnit is null.
    CommitEditorFields();
    CurrentUnit = nullptr;
    ShowUnitFields();
  }
}

}  // namespace editor
