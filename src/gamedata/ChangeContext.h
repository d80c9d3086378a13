#pragma once
// What GameChanges keeps for the text of the changes it lists, made once
// per list and shared by its changes.
#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "gamedata/GameChanges.h"

namespace gamedata {

struct TChangeContext {
  TGameImage From;
  TGameImage To;
  TTypeNames TypeNames;
  // The first game's game-wide fields, which its changes point into, and
  // where each lies in the second game's file, by field number.
  std::vector<TField> GameWide;
  std::array<std::uint64_t, kGameWideFieldCount> ToPos{};
  // The records the second game's roster lists: it names them; the first
  // game's roster names the others.
  std::bitset<kUnitCount> NamedByTo;
};

}  // namespace gamedata
