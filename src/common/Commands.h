#pragma once
// The program's command codes, carried by command events from the menu bar,
// the shortcut keys and the buttons of its dialogs.
#include <cstdint>

namespace common {

enum : std::uint16_t {
  cmOpenGame = 100,
  cmSaveGame = 101,
  cmAbout = 102,
  cmBrowseTypes = 103,
  cmSaveGameAs = 104,
  cmPrintGame = 105,
  cmExit = 107,
  cmSpecsNext = 108,
  cmSpecsPrev = 109,
  cmAssignType = 110,
  cmPrintTypes = 111,
  cmResearch = 112,
  cmMagicItems = 113,
  cmKeys = 114,
  cmGameFileOpen = 800,
  cmGameFileInit = 803,
  cmDirChdir = 804,
  cmDirRevert = 805,
  cmGameFileFocused = 806,
  cmSearchTypes = 1002,
  cmShowSpecs = 1003,
  cmChooseType = 1004,
  cmCharacters = 1006,
  cmChangeDirectory = 1007,
  cmUndo = 1010,
  cmRedo = 1011,
  cmRevert = 1012,
};

// GameCommands = {cmSaveGame, cmSaveGameAs, cmPrintGame}: the commands that
// need an open game. These switch the whole set at once.
void EnableGameCommands();
void DisableGameCommands();

}  // namespace common
