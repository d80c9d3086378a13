#include "editor/UnitListBox.h"

#include "common/AppState.h"
#include "common/Commands.h"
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
  tv::TDrawBuffer b;
  for (int r = 0; r < size.y; ++r) {
    const int item = topItem + r;
    std::string text;
    std::uint8_t entry = kNormal;
    if (item < count) {
      text = " " + (*items_)[static_cast<std::size_t>(item)];
      const auto& unit = gamedata::RosterUnit(gamedata::SavedGame, CurrentSide, static_cast<std::size_t>(item));
      if (unit.Status == gamedata::kStatusDead) entry = kDivider;
    }
    if (item == focused) {
      entry = hasFocus ? kFocused : kSelected;
      if (hasFocus) SetCursor(1, r);
    }
    const auto color = static_cast<std::uint8_t>(GetColor(entry));
    b.MoveChar(0, ' ', color, size.x);
    b.MoveStr(0, std::string_view(text).substr(0, static_cast<std::size_t>(size.x)), color);
    WriteLine(0, r, size.x, 1, b);
  }
}

void TUnitListBox::HandleEvent(tv::TEvent& event) {
  if (event.what == tv::evMouseDown || event.what == tv::evKeyDown) {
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
  CommitEditorFields();
  tv::TListBox::FocusItem(item);
  CurrentUnit = &gamedata::RosterUnit(gamedata::SavedGame, CurrentSide, static_cast<std::size_t>(focused));
  ShowUnitFields();
}

void TUnitListBox::ShowRoster(int side) {
  auto& game = gamedata::SavedGame;
  const tv::TListBoxRec record{&game.Rosters[side], game.RosterSelection[side]};
  SetData(&record);
  if (range == 0) {
    CommitEditorFields();
    CurrentUnit = nullptr;
    ShowUnitFields();
  }
}

}  // namespace editor
