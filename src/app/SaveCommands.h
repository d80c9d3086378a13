#pragma once
// Leaving and writing the open game: the change test, the save question and
// Save. The dispatcher and Exit rely on these.
namespace app {

// False while no game is open; otherwise whether the game differs from what
// was last read or written (and records a difference in GameModified).
bool GameIsModified();
// Asks "Save <path>?" with Yes, No and Cancel. False when the user cancels,
// and after Yes when a field of the editor refused its value or the write
// failed or was refused or cancelled; true after No, and after Yes once
// the game is written.
bool AskSaveChanges();
// Commits the unit fields, asks "Save <path>?" with Cancel and OK and
// writes the open game on OK. The caller has validated the editor.
void SaveGame();

}  // namespace app
