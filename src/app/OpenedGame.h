#pragma once
// The game as the editor shows it the moment it is opened, no key typed:
// what Print game (ShownGame) reports then, for the report without a screen.
#include "gamedata/SavedGame.h"

namespace app {

// Puts into game what the editor's fields hold on opening: the turn field
// shows the turn held to 0 to the turn limit (0 when the battle has none),
// which reports as 1 when it is 0; the focused unit, player 1's first,
// shows each of its numbers held to its field's range. The rest stays.
void ShowAsOpened(gamedata::TSavedGame& game);

}  // namespace app
