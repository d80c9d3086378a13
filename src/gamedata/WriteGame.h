#pragma once
// Patching the open game's file in place with the edited values.
#include <cstdint>
#include <string>

#include "gamedata/SavedGame.h"

namespace gamedata {

// What the editor's controls hold when the game is saved.
struct GameWideValues {
  std::string Title;               // the title line's text; at most 28 characters are written
  std::uint16_t Turn = 0;          // the turn line; 0 is written as 1
  std::int32_t GoldP1 = 0;
  std::int32_t GoldP2 = 0;
  std::uint16_t DifficultyLevel = 0;  // item numbers; written for campaign games only
  std::uint16_t DifficultyGold = 0;
};

// Every failure means "Error writing file.".
enum class WriteResult {
  Ok,
  OpenFailed,   // not opened for update
  FileChanged,  // its size differs from when it was read; nothing written
  WriteFailed,  // a positioning, write or close failed; earlier steps stay written
};

// Writes the title, turn, difficulty bytes (campaign only), unit table, gold,
// character block and research funding at the positions found when the game
// was read; the file keeps its size. On Ok the image records the written
// values and UnitTableCopy := UnitTable; the caller then clears
// GameModified. On failure nothing of the image changes, so the game still
// counts as changed.
WriteResult WriteGame(const std::string& path, TSavedGame& game, const GameWideValues& values);

}  // namespace gamedata
