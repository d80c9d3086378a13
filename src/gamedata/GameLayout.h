#pragma once
// Where the fields of a saved game lie: the header, the anchors computed from
// the map size and the auxiliary record count, the fields at the anchors and
// those counted back from the file's size, and the ranges a save writes.
#include <cstdint>
#include <vector>

namespace gamedata {

inline constexpr std::size_t kHeaderSize = 197;
inline constexpr std::size_t kTitleSize = 29;
inline constexpr std::size_t kMapDim1Offset = 31;
inline constexpr std::size_t kMapDim2Offset = 33;
inline constexpr std::size_t kCharacterBlockSize = 86;
inline constexpr std::size_t kResearchGradesSize = 80;
inline constexpr std::size_t kResearchFundingCount = 40;
inline constexpr std::size_t kResearchFundingSize = 4 * kResearchFundingCount;
inline constexpr std::size_t kCampaignBlockSize = 40;

// Offsets from the anchors.
inline constexpr std::uint64_t kTurnOffset = 0;           // from TurnBlockPos
inline constexpr std::uint64_t kSlotCountsOffset = 3;     // from TurnBlockPos
inline constexpr std::uint64_t kGoldOffset = 0;           // from GoldBlockPos
inline constexpr std::uint64_t kResearchGradesOffset = 8; // from GoldBlockPos
inline constexpr std::uint64_t kDifficultyLevelOffset = 733;  // from CharacterBlockPos
inline constexpr std::uint64_t kDifficultyGoldOffset = 738;   // from CharacterBlockPos

// Inside the character block: the two 30-byte name fields, four bytes not
// interpreted, then advantage k of player p at kAdvantagesOffset + 2k + p.
inline constexpr std::size_t kCharacterNameWidth = 30;
inline constexpr std::size_t kCharacterBytesOffset = 60;
inline constexpr std::size_t kAdvantagesOffset = 64;

// Distances back from the file's size S.
inline constexpr std::uint64_t kCategoryCountsBack = 1759;  // four uint16
inline constexpr std::uint64_t kTurnLimitBack = 1031;
inline constexpr std::uint64_t kResearchFundingBack = 810;
inline constexpr std::uint64_t kCampaignBlockBack = 650;

// Anchors in exact arithmetic; Valid is false when one does not fit the
// file format's 32 bits (the game's own arithmetic would wrap).
struct TGameAnchors {
  std::uint64_t MapCells = 0;
  std::uint64_t AuxCountPos = 0;
  std::uint64_t UnitTablePos = 0;
  std::uint64_t TurnBlockPos = 0;
  std::uint64_t GoldBlockPos = 0;
  std::uint64_t CharacterBlockPos = 0;
  std::uint64_t ExpectedEnd = 0;
  bool Valid = false;
};

std::uint64_t AuxCountPosFor(std::uint64_t mapCells);
TGameAnchors ComputeAnchors(std::uint16_t mapDim1, std::uint16_t mapDim2, std::uint16_t auxCount);

struct TByteRange {
  std::uint64_t Begin;
  std::uint64_t End;  // exclusive
  bool operator==(const TByteRange&) const = default;
};

// The ranges a save writes, in the order it writes them (the difficulty
// bytes only for a campaign game).
std::vector<TByteRange> WriteRanges(std::uint64_t unitTablePos, std::uint64_t turnBlockPos,
                                    std::uint64_t goldBlockPos, std::uint64_t characterBlockPos,
                                    std::uint64_t fileSize, bool isCampaign);
// True when every range lies wholly inside a file of fileSize bytes and no
// two overlap, so that no write lands on another's field.
bool RangesFitApart(const std::vector<TByteRange>& ranges, std::uint64_t fileSize);

}  // namespace gamedata
