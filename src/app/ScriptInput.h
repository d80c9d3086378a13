#pragma once
// What the commands without a screen read: the equipment table, found as
// at start-up but never asked for, and saved games opened for reading only.
// Nothing here writes a file, shows a box or ends the program; every
// failure comes back as its one-line message.
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/SavedGame.h"

namespace app {

// Reads the equipment table into the program's table: the file tablePath
// names, else the one a VARNOK.CFG names (beside the program, then in the
// user's configuration directory). False with *why ("varnok: ..." without a
// line end) when none is found or a read fails.
bool LoadScriptTable(const std::optional<std::string>& tablePath, std::string_view programDir, std::string* why);

// A game given on the command line, read for reading only.
struct TScriptGame {
  std::string Name;      // as given, or the name a number 0-9 stands for
  std::string FullPath;  // what the editor would call it: the full expansion
  gamedata::TSavedGame Game;
};

// Reads the game operand names (a number 0-9 as on the command line, else a
// path). A journal beside it is never acted on: the game is read as it is
// on the disk, and *note tells of the journal (else it is left empty).
// False with *why when the game is refused.
bool LoadScriptGame(const std::string& operand, TScriptGame* game, std::string* why, std::string* note);

}  // namespace app
