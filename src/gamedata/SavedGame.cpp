/*
 * Holds the one open game and resolves a roster index to its category or unit record through
 * tables kept in the image.
 */
#include "gamedata/SavedGame.h"

namespace gamedata {

TSavedGame SavedGame;

void ResetSavedGame() { SavedGame = TSavedGame{}; }

TUnitCategory UnitCategory(const TSavedGame& game, int player, std::size_t rosterIndex) {
  // Volunteers are tested before heroes because their indexes can pass both boundaries; kNoIndex
  // (999) exceeds any roster slot, so an absent group never matches.
  if (rosterIndex >= game.FirstVolunteerIndex[player]) return TUnitCategory::Volunteer;
  if (rosterIndex >= game.FirstHeroIndex[player]) return TUnitCategory::Hero;
  return TUnitCategory::Regular;
}

TUnitRecord& RosterUnit(TSavedGame& game, int player, std::size_t rosterIndex) {
  // Slots hold byte offsets into the table: 154 / 77 is record 2.
  return game.UnitTable[game.RosterSlots[player][rosterIndex] / kUnitRecordSize];
}

const TUnitRecord& RosterUnit(const TSavedGame& game, int player, std::size_t rosterIndex) {
  return game.UnitTable[game.RosterSlots[player][rosterIndex] / kUnitRecordSize];
}

}  // namespace gamedata
