#pragma once
// The edited game written to a new file beside the original when the
// program must end without asking (the terminal went away, the process was
// told to stop).
#include <string>

#include "gamedata/GamePatch.h"
#include "gamedata/SavedGame.h"

namespace gamedata {

// The bytes as last read or written, patched with the edits, written to the
// first free name of gamePath + ".save", ".save.1", ".save.2", ...; never
// over an existing file. *where receives the name used. 0 or the error.
int WriteRescueCopy(const std::string& gamePath, const TSavedGame& game, const GameWideValues& values,
                    std::string* where);

}  // namespace gamedata
