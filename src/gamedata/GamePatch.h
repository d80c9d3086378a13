#pragma once
// The bytes a save puts into a saved game: each edited field with its
// position, in the order the fields are written.
#include <cstdint>
#include <string>
#include <vector>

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

struct TPatch {
  std::uint64_t Pos = 0;
  std::vector<std::uint8_t> Bytes;
};

// The title, turn, difficulty bytes (campaign only), unit table, gold,
// character block and research funding at the positions found when the
// game was read; the funding counted back from fileSize.
std::vector<TPatch> BuildPatch(const TSavedGame& game, const GameWideValues& values, std::uint64_t fileSize);

// The game as a save would write it: the file's bytes as last read or
// written (game.File.Bytes) with BuildPatch of values laid over them.
// Empty when no bytes are held or the patch does not fit them.
std::vector<std::uint8_t> SaveImage(const TSavedGame& game, const GameWideValues& values);

// At most this many ranges make one save (and its journal).
inline constexpr std::size_t kMaxWriteRanges = 64;

// The ranges where to differs from from (of the same size), with to's
// bytes: runs of differing bytes, joined where they lie closer than a
// range's own cost and then across the smallest gaps until at most
// kMaxWriteRanges remain. Empty when they are equal.
std::vector<TPatch> DiffRanges(const std::vector<std::uint8_t>& from, const std::vector<std::uint8_t>& to);
// The ranges that cover every byte of a and of b, joined as DiffRanges
// joins them, with the bytes of bytes (which holds them all).
std::vector<TPatch> CoveringRanges(const std::vector<TPatch>& a, const std::vector<TPatch>& b,
                                   const std::vector<std::uint8_t>& bytes);

// The patch applied to a copy of bytes; false (bytes unchanged) when a part
// would not lie wholly inside them.
bool ApplyPatch(const std::vector<TPatch>& patch, std::vector<std::uint8_t>& bytes);

// After a write: the image records the written values and UnitTableCopy :=
// UnitTable.
void RecordWrittenValues(TSavedGame& game, const GameWideValues& values);

}  // namespace gamedata
