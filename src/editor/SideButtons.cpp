/*
 * Switches the editor between the two players' rosters, keeping CurrentSide, the remembered
 * selection and the unit list in step.
 */
#include "editor/SideButtons.h"

#include "common/MessageBox.h"
#include "editor/EditorState.h"
#include "editor/UnitListBox.h"
#include "gamedata/SavedGame.h"

namespace editor {

void TSideButtons::Changed(int item) {
  auto& game = gamedata::SavedGame;
  int side = CurrentSide;
  if (item == 0 && CurrentSide == gamedata::kPlayer2) {
    side = gamedata::kPlayer1;
  } else if (item == 1 && CurrentSide == gamedata::kPlayer1) {
    if (game.Rosters[gamedata::kPlayer2].empty()) {
      common::MessageBox("Evil units not assigned yet.", std::uint16_t{common::mbError} | common::mbOKButton);
      // CurrentSide is still player 1 here, so pressing item 0 makes the buttons agree with it
      // again.
      Press(0);
      return;
    }
    side = gamedata::kPlayer2;
  }
  if (side == CurrentSide || UnitList == nullptr) return;
  const int old = CurrentSide;
  CurrentSide = side;
  // Saved before ShowRoster, which moves the list's focus.
  game.RosterSelection[old] = static_cast<std::uint16_t>(UnitList->focused);
  UnitList->ShowRoster(side);
}

}  // namespace editor
