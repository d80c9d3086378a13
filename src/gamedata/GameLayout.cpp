/*
 * Computes where a game's fields lie and checks that the ranges to be written are disjoint. The
 * anchors form a chain, each the previous one plus the size of what lies between, so a wrong map
 * size or auxiliary count shifts all that follow it. WriteRanges turns anchors into ranges and
 * RangesFitApart judges them.
 */
#include "gamedata/GameLayout.h"

#include <algorithm>
#include <limits>

#include "gamedata/UnitRecord.h"

namespace gamedata {

std::uint64_t AuxCountPosFor(std::uint64_t mapCells) { return 139 + 19 * mapCells; }

TGameAnchors ComputeAnchors(std::uint16_t mapDim1, std::uint16_t mapDim2,
                            std::uint16_t auxCount) {
  TGameAnchors a;
  // Widened before multiplying, as 65535 * 65535 does not fit an int. A 100 by 100 map with 10
  // auxiliary records has 10000 cells, AuxCountPos 190139 and UnitTablePos 190139 + 2 + 300 =
  // 190441.
  a.MapCells = std::uint64_t{mapDim1} * mapDim2;
  a.AuxCountPos = AuxCountPosFor(a.MapCells);
  a.UnitTablePos = a.AuxCountPos + 2 + 30 * std::uint64_t{auxCount};
  a.TurnBlockPos = a.UnitTablePos + kUnitTableSize;
  a.GoldBlockPos = a.TurnBlockPos + 2 * a.MapCells + 14;
  a.CharacterBlockPos = a.GoldBlockPos + 934;
  a.ExpectedEnd = a.CharacterBlockPos + 1322;
  // Every anchor is below ExpectedEnd, so one test covers them all.
  a.Valid = a.ExpectedEnd <= std::numeric_limits<std::uint32_t>::max();
  return a;
}

std::vector<TByteRange> WriteRanges(std::uint64_t unitTablePos, std::uint64_t turnBlockPos,
                                    std::uint64_t goldBlockPos, std::uint64_t characterBlockPos,
                                    std::uint64_t fileSize, bool isCampaign) {
  std::vector<TByteRange> ranges;
  ranges.push_back({0, kTitleSize});
  ranges.push_back({turnBlockPos + kTurnOffset, turnBlockPos + kTurnOffset + 1});
  if (isCampaign) {
    const std::uint64_t level = characterBlockPos + kDifficultyLevelOffset;
    const std::uint64_t gold = characterBlockPos + kDifficultyGoldOffset;
    ranges.push_back({level, level + 1});
    ranges.push_back({gold, gold + 1});
  }
  ranges.push_back({unitTablePos, unitTablePos + kUnitTableSize});
  // Eight bytes hold the gold of both players, four each.
  ranges.push_back({goldBlockPos + kGoldOffset, goldBlockPos + kGoldOffset + 8});
  ranges.push_back({characterBlockPos, characterBlockPos + kCharacterBlockSize});
  if (fileSize >= kResearchFundingBack) {
    const std::uint64_t funding = fileSize - kResearchFundingBack;
    ranges.push_back({funding, funding + kResearchFundingSize});
  } else {
    // Would lie before the start of the file: an empty range that cannot fit.
    ranges.push_back({fileSize + 1, fileSize + 1});
  }
  return ranges;
}

bool RangesFitApart(const std::vector<TByteRange>& ranges, std::uint64_t fileSize) {
  std::vector<TByteRange> sorted = ranges;
  // Once sorted by start, comparing neighbours is enough: each range begins at or after the end of
  // the one before, so it clears the earlier ones too. Ranges that merely touch, such as 0..29 and
  // 29..30, pass.
  std::sort(sorted.begin(), sorted.end(),
            [](const TByteRange& a, const TByteRange& b) { return a.Begin < b.Begin; });
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (sorted[i].Begin > sorted[i].End || sorted[i].End > fileSize) return false;
    if (i > 0 && sorted[i].Begin < sorted[i - 1].End) return false;
  }
  return true;
}

}  // namespace gamedata
