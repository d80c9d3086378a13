#pragma once
// The edited game written to a new file beside the original when the
// program must end without asking (the terminal went away, the process was
// told to stop, a fault ended the event loop).
#include <string>

#include "gamedata/GamePatch.h"
#include "gamedata/SavedGame.h"

namespace gamedata {

// The bytes as last read or written, patched with the edits, written as one
// new file (WriteNewFile) with the game's permission bits to the first free
// name of gamePath + ".save", ".save.1", ... ".save.999", then of
// gamePath + ".save-" and 16 random hexadecimal digits; never over an
// existing file. 0 or the error. *where receives the name used whenever the
// copy is in place, also when only the flush of its directory failed.
int WriteRescueCopy(const std::string& gamePath, const TSavedGame& game, const GameWideValues& values,
                    std::string* where);

}  // namespace gamedata
