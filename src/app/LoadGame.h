#pragma once
// Opening a saved game in the user interface: reading it through the data
// layer and, when that fails, dropping back to the no-file-open state.
#include <string>

#include "gamedata/ReadGame.h"

namespace app {

// Reads the game at fileName (GameFileName, already checked by
// CheckGameFile) into the program's image. Either the game is open with
// GameModified false, or CloseGameWithError has reported why not.
void LoadGame(const std::string& fileName);

// Why the loader refused a file (OpenFailed or ReadError), as one
// sentence: the second line of "Error reading file.".
std::string RefusalText(const gamedata::LoadResult& result);

// Shows message in an error box and leaves no game open: the game commands
// and cmAssignType disabled, GameFileName "No file open", the editor dialog
// removed, GameModified false.
void CloseGameWithError(const std::string& message);

}  // namespace app
