#pragma once
// The program-wide state of the shell: which files the program works with
// and whether a game is open. ResetAppState puts everything back to how the
// program starts, so a test can begin from a clean slate.
#include <string>

namespace tv {
class TView;
}

namespace common {

// Where VARNOK.CFG is read and written: the program's directory +
// "VARNOK.CFG", or its place in the user's configuration directory.
extern std::string ConfigFileName;
// Full path of MAGEQUIP.DAT; empty until the equipment table is located.
extern std::string EquipmentPath;
// Full path of the open game; empty at start, "No file open" after a failed load.
extern std::string GameFileName;
// The open game has changes that were not written (sticky).
extern bool GameModified;
// The editor dialog of the open game, owned by the desktop; nullptr while
// no game is open.
extern tv::TView* GameDialog;

// The text GameFileName holds after a failed load.
inline constexpr const char* kNoFileOpen = "No file open";

void ResetAppState();

}  // namespace common
