#pragma once
// The in-memory image of the open saved game, program-wide.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/FileSnapshot.h"
#include "gamedata/GameLayout.h"
#include "gamedata/UnitRecord.h"

namespace gamedata {

// The names of a player's occupied slots in file order; equal names allowed.
using TRosterCollection = std::vector<std::string>;

inline constexpr int kPlayer1 = 0;
inline constexpr int kPlayer2 = 1;
inline constexpr int kPlayerCount = 2;
inline constexpr std::uint16_t kNoIndex = 999;  // no first hero / volunteer
inline constexpr std::size_t kRosterSlotCount = kSlotsPerPlayer + 1;

enum class TUnitCategory { Regular, Hero, Volunteer };

enum class KeptJournal : std::uint8_t {
  None,
  UntilSaved,    // left by this program's own write that failed
  WholeOpening,  // left by a save cut short, its restore unanswered (or failed)
};

struct TSavedGame {
  // The open game's path and its changed flag are the shell's (GameFileName,
  // GameModified); the image holds what the file holds.
  std::string GameTitle;

  std::uint32_t UnitTablePos = 0;
  std::uint32_t TurnBlockPos = 0;
  std::uint32_t GoldBlockPos = 0;
  std::uint32_t CharacterBlockPos = 0;
  std::uint32_t ExpectedEnd = 0;
  std::uint64_t FileSize = 0;  // S when the game was read

  // The file as read or last written; every write is checked against it.
  TFileSnapshot File;
  // The file as last read or successfully written. Unlike File.Bytes, which
  // after a failed write holds what the file holds then (a mix of the two),
  // this is what the changes are counted from and a revert puts back.
  std::vector<std::uint8_t> Baseline;
  bool BaselineWritten = false;  // by a save, not read
  // The backup of this opening was made (or the user chose to go without).
  bool BackupKept = false;
  // A journal beside the file that saves keep (extending it to cover their
  // own ranges), so that it can still put back what it was made from.
  KeptJournal JournalKept = KeptJournal::None;

  std::uint16_t CurrentTurn = 0;
  std::uint16_t TurnLimit = 0;
  std::int32_t GoldP1 = 0;
  std::int32_t GoldP2 = 0;
  std::uint16_t DifficultyLevel = 0;
  std::uint16_t DifficultyGold = 0;
  std::array<std::uint8_t, kCharacterBlockSize> CharacterBlock{};
  std::array<std::uint8_t, kResearchGradesSize> ResearchGrades{};
  std::array<std::int32_t, kResearchFundingCount> ResearchFunding{};
  std::uint8_t UnitSlotsP1 = 0;
  std::uint8_t UnitSlotsP2 = 0;
  std::uint16_t RegularCountP1 = 0;
  std::uint16_t RegularCountP2 = 0;
  std::uint16_t HeroCountP1 = 0;
  std::uint16_t HeroCountP2 = 0;
  bool IsCampaign = false;

  TUnitTable UnitTable{};
  TUnitTable UnitTableCopy{};  // as last read or written

  // Index 0 is player 1, index 1 player 2.
  std::array<TRosterCollection, kPlayerCount> Rosters;
  std::array<std::array<std::uint16_t, kRosterSlotCount>, kPlayerCount> RosterSlots{};
  std::array<std::uint16_t, kPlayerCount> RosterSelection{};
  std::array<std::uint16_t, kPlayerCount> FirstHeroIndex{kNoIndex, kNoIndex};
  std::array<std::uint16_t, kPlayerCount> FirstVolunteerIndex{kNoIndex, kNoIndex};
};

// The program's open game.
extern TSavedGame SavedGame;
// Back to the state of start-up: no game.
void ResetSavedGame();

// "Regular", "Hero" or "Volunteer" by roster index.
TUnitCategory UnitCategory(const TSavedGame& game, int player, std::size_t rosterIndex);
// The record that roster entry i of player stands for.
TUnitRecord& RosterUnit(TSavedGame& game, int player, std::size_t rosterIndex);
const TUnitRecord& RosterUnit(const TSavedGame& game, int player, std::size_t rosterIndex);

}  // namespace gamedata
