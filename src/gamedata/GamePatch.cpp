#include "gamedata/GamePatch.h"

#include <algorithm>
#include <cstring>

#include "gamedata/NameField.h"

namespace gamedata {

namespace {

std::string WrittenTitle(const GameWideValues& values) { return values.Title.substr(0, kMaxNameLength); }
std::uint16_t WrittenTurn(const GameWideValues& values) { return values.Turn == 0 ? 1 : values.Turn; }

TPatch Part(std::uint64_t pos, const void* data, std::size_t n) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  return TPatch{pos, std::vector<std::uint8_t>(p, p + n)};
}

}  // namespace

std::vector<TPatch> BuildPatch(const TSavedGame& game, const GameWideValues& values, std::uint64_t fileSize) {
  std::vector<TPatch> patch;
  std::uint8_t titleField[kTitleSize] = {};
  StrToNameField(WrittenTitle(values), titleField, kTitleSize);
  patch.push_back(Part(0, titleField, kTitleSize));

  const auto turnByte = static_cast<std::uint8_t>(WrittenTurn(values) & 0xFF);
  patch.push_back(Part(game.TurnBlockPos + kTurnOffset, &turnByte, 1));

  if (game.IsCampaign) {
    const auto level = static_cast<std::uint8_t>(values.DifficultyLevel & 0xFF);
    const auto gold = static_cast<std::uint8_t>(values.DifficultyGold & 0xFF);
    patch.push_back(Part(std::uint64_t{game.CharacterBlockPos} + kDifficultyLevelOffset, &level, 1));
    patch.push_back(Part(std::uint64_t{game.CharacterBlockPos} + kDifficultyGoldOffset, &gold, 1));
  }

  patch.push_back(Part(game.UnitTablePos, game.UnitTable.data(), kUnitTableSize));

  // Little-endian, as the file stores them.
  std::uint8_t gold[4];
  std::memcpy(gold, &values.GoldP1, 4);
  patch.push_back(Part(std::uint64_t{game.GoldBlockPos} + kGoldOffset, gold, 4));
  std::memcpy(gold, &values.GoldP2, 4);
  patch.push_back(Part(std::uint64_t{game.GoldBlockPos} + kGoldOffset + 4, gold, 4));

  patch.push_back(Part(game.CharacterBlockPos, game.CharacterBlock.data(), kCharacterBlockSize));

  const std::uint64_t fundingPos = fileSize >= kResearchFundingBack ? fileSize - kResearchFundingBack : fileSize;
  patch.push_back(Part(fundingPos, game.ResearchFunding.data(), kResearchFundingSize));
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
