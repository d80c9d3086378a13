#pragma once
// The Save as command: the file dialog, the overwrite question, the copy of
// the open game with its edits to the new name.
#include <string>
#include <string_view>

#include "gamedata/GamePatch.h"

namespace app {

// The caller has validated the editor's fields. Afterwards either the
// game is written under the new name, which GameFileName then holds, or
// nothing was written and GameFileName is as it was.
void SaveGameAs(std::string_view wildCard);

// Writes the open game with values to newName as one new file: a copy of
// the file as it was last read or written with the edits in it, replacing
// an existing file only once the whole of it is on the disk; the copy is
// then the file the game's record describes and GameModified is false.
// False after "Error writing file."; then nothing changed on the disk. A
// copy in place whose directory could not be flushed is reported the same
// way but counts as written (true).
bool CopyOpenGameTo(const std::string& newName, const gamedata::GameWideValues& values);

}  // namespace app
