#pragma once
// The Edit Characters dialog: the names and the eleven advantages of the two
// player characters, edited in the open game's character block.
#include <array>

#include "editor/QuitSafeDialog.h"

namespace tv {
class TCheckBoxes;
class TInputLine;
}  // namespace tv

namespace editor {

class TCharactersDialog : public TQuitSafeDialog {
 public:
  TCharactersDialog();

  // The dialog, then a vertical line between the players' halves.
  void Draw() override;

  // Player 1's controls at 0, player 2's at 1.
  std::array<tv::TInputLine*, 2> NameLines{};
  std::array<tv::TCheckBoxes*, 2> AdvantageBoxes{};
};

// Runs the dialog on the desktop for the open game. OK writes back the names
// that were changed and every advantage byte (0 or 1) and sets GameModified;
// Cancel changes nothing. Nothing happens while no game is open.
void EditCharacters();

}  // namespace editor
