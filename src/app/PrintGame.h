#pragma once
// Print game: the open game's report, sent where the user says.
namespace app {

// Asks for the destination and sends the open game's report there, with
// the title as the editor shows it. The editor's unsaved fields are not
// committed first; nothing of the game changes.
void PrintGameReport();

}  // namespace app
