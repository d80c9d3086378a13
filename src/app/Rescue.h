#pragma once
// What the program does with the open game when it must end at once (the
// terminal went away, or the process was told to stop): nothing the user
// changed is lost.
#include <string>

namespace app {

// Commits the editor's unit fields as Exit does (a refused field keeps the
// record's value); when the game then counts as changed, writes it to a
// new file beside the original (GAME3.SAV.save, .save.1, ...). Returns the
// line for standard error that says where it went (or that it could not
// be written), "" when there was nothing to keep.
std::string RescueOpenGame();

}  // namespace app
