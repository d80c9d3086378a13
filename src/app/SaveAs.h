#pragma once
// The Save as command: the file dialog, the overwrite question, the copy of
// the open game to the new name and the write of the edits into it.
#include <string>
#include <string_view>

namespace app {

// The caller has validated the editor's fields. Afterwards either the
// game is written under the new name, which GameFileName then holds, or
// nothing was written and GameFileName is as it was.
void SaveGameAs(std::string_view wildCard);

// Gives newName a copy of the open game's file as it was last read or
// written, replacing an existing file only once the whole copy is on the
// disk, and makes the copy the file the game's record describes. False
// after "Error writing file."; then nothing changed on the disk.
bool CopyOpenGameTo(const std::string& newName);

}  // namespace app
