#include "gamedata/GamePatch.h"

#include <algorithm>

#include "gamedata/LittleEndian.h"
#include "gamedata/NameField.h"

namespace gamedata {

namespace {

std::string WrittenTitle(const GameWideValues& values) { return values.Title.substr(0, kMaxNameLength); }
std::uint16_t WrittenTurn(const GameWideValues& values) { return values.Turn == 0 ? 1 : values.Turn; }

TPatch PatchAt(std::uint64_t pos, const void* data, std::size_t n) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  return TPatch{pos, std::vector<std::uint8_t>(p, p + n)};
}

}  // namespace

std::vector<TPatch> BuildPatch(const TSavedGame& game, const GameWideValues& values, std::uint64_t fileSize) {
  std::vector<TPatch> patch;
  std::uint8_t titleField[kTitleSize] = {};
  StrToNameField(WrittenTitle(values), titleField, kTitleSize);
  patch.push_back(PatchAt(0, titleField, kTitleSize));

  const auto turnByte = static_cast<std::uint8_t>(WrittenTurn(values) & 0xFF);
  patch.push_back(PatchAt(game.TurnBlockPos + kTurnOffset, &turnByte, 1));

  if (game.IsCampaign) {
    const auto level = static_cast<std::uint8_t>(values.DifficultyLevel & 0xFF);
    const auto gold = static_cast<std::uint8_t>(values.DifficultyGold & 0xFF);
    patch.push_back(PatchAt(std::uint64_t{game.CharacterBlockPos} + kDifficultyLevelOffset, &level, 1));
    patch.push_back(PatchAt(std::uint64_t{game.CharacterBlockPos} + kDifficultyGoldOffset, &gold, 1));
  }

  patch.push_back(PatchAt(game.UnitTablePos, game.UnitTable.data(), kUnitTableSize));

  std::uint8_t gold[4];
  WriteLE(gold, values.GoldP1);
  patch.push_back(PatchAt(std::uint64_t{game.GoldBlockPos} + kGoldOffset, gold, 4));
  WriteLE(gold, values.GoldP2);
  patch.push_back(PatchAt(std::uint64_t{game.GoldBlockPos} + kGoldOffset + 4, gold, 4));

  patch.push_back(PatchAt(game.CharacterBlockPos, game.CharacterBlock.data(), kCharacterBlockSize));

  const std::uint64_t fundingPos = fileSize >= kResearchFundingBack ? fileSize - kResearchFundingBack : fileSize;
  std::uint8_t funding[kResearchFundingSize];
  static_assert(sizeof funding == sizeof game.ResearchFunding);
  for (std::size_t i = 0; i < game.ResearchFunding.size(); ++i) WriteLE(funding + 4 * i, game.ResearchFunding[i]);
  patch.push_back(PatchAt(fundingPos, funding, kResearchFundingSize));
  return patch;
}

bool ApplyPatch(const std::vector<TPatch>& patch, std::vector<std::uint8_t>& bytes) {
  for (const TPatch& p : patch)
    if (p.Pos > bytes.size() || p.Bytes.size() > bytes.size() - p.Pos) return false;
  for (const TPatch& p : patch)
    std::copy(p.Bytes.begin(), p.Bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(p.Pos));
  return true;
}

void RecordWrittenValues(TSavedGame& game, const GameWideValues& values) {
  game.GameTitle = WrittenTitle(values);
  game.CurrentTurn = WrittenTurn(values);
  if (game.IsCampaign) {
    game.DifficultyLevel = values.DifficultyLevel;
    game.DifficultyGold = values.DifficultyGold;
  }
  game.GoldP1 = values.GoldP1;
  game.GoldP2 = values.GoldP2;
  game.UnitTableCopy = game.UnitTable;
}

}  // namespace gamedata
