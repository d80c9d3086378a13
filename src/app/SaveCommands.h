#pragma once
// Leaving and writing the open game: the change test, the save question and
// Save. The dispatcher and Exit rely on these.
namespace app {

// False while no game is open; otherwise whether the game differs from what
// was last read or written (and records a difference in GameModified).
bool GameIsModified();
// Asks "Save <path>?" with Yes, No and Cancel; false when the user cancels.
bool AskSaveChanges();
// Writes the open game after its confirmation.
void SaveGame();

}  // namespace app
