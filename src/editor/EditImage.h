#pragma once
// The game as a save would write it now, as the parts BuildPatch makes: the
// saved game and the editor's controls, with the unit the fields show as
// committing them would store it. Undo steps are the differences between
// two of these; putting one back fills the game and the controls from it,
// as opening a game fills them.
#include <cstdint>
#include <vector>

#include "gamedata/GamePatch.h"

namespace editor {

using TEditImage = std::vector<gamedata::TPatch>;

// Empty while no game is open.
TEditImage EditorImage();

// The file as last read or successfully written, in the parts of image.
TEditImage FileImage(const TEditImage& image);

// The whole file a save would write now: the file as last read or
// successfully written with image laid over it.
std::vector<std::uint8_t> SavedFileBytes(const TEditImage& image);

// Makes the saved game and the editor's game-wide controls hold image, the
// turn field showing turn (0 and 1 write the same byte), and the rosters
// the records' names. The unit fields are not touched.
void PutImage(const TEditImage& image, std::uint16_t turn);

// Whether a save of image would change the file as last read or
// successfully written, leaving aside what every save writes by itself
// (the title's bytes behind its end, a turn of 0 written as 1).
bool DiffersFromFile(const TEditImage& image);

}  // namespace editor
