#pragma once
// Print game: the open game's report, sent where the user says.
#include "gamedata/SavedGame.h"

namespace app {

// The open game as the editor shows it: the turn field's value (a turn of
// 0 as 1, as a save writes it) and the focused unit as its fields show it;
// a field that would refuse its value gives the stored one. Nothing is
// committed and no message shows.
gamedata::TSavedGame ShownGame();

// Asks for the destination and sends the report of the game as the editor
// shows it (ShownGame), with the title as the editor shows it. Nothing of
// the game changes.
void PrintGameReport();

}  // namespace app
