#include "gamedata/ReadGame.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "gamedata/GameFile.h"
#include "gamedata/NameField.h"

namespace gamedata {

namespace {

std::uint16_t U16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::int32_t I32(const std::uint8_t* p) {
  std::int32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Steps 2 to 5: the header, the anchors and every value outside the unit
// table. Returns 0 or the error of the failed read.
int ReadBlocks(GameFile& file, TSavedGame& game, bool& playByMail) {
  std::uint8_t header[kHeaderSize];
  if (int e = file.ReadAt(0, header, sizeof header)) return e;
  game.GameTitle = NameFieldToStr(header, kTitleSize);

  const std::uint16_t dim1 = U16(header + kMapDim1Offset);
  const std::uint16_t dim2 = U16(header + kMapDim2Offset);
  std::uint8_t aux[2];
  if (int e = file.ReadAt(AuxCountPosFor(std::uint64_t{dim1} * dim2), aux, sizeof aux)) return e;
  const TGameAnchors a = ComputeAnchors(dim1, dim2, U16(aux));
  if (!a.Valid) return sys::ioReadError;
  game.UnitTablePos = static_cast<std::uint32_t>(a.UnitTablePos);
  game.TurnBlockPos = static_cast<std::uint32_t>(a.TurnBlockPos);
  game.GoldBlockPos = static_cast<std::uint32_t>(a.GoldBlockPos);
  game.CharacterBlockPos = static_cast<std::uint32_t>(a.CharacterBlockPos);
  game.ExpectedEnd = static_cast<std::uint32_t>(a.ExpectedEnd);
  const std::uint64_t s = file.Size();
  game.FileSize = s;
  playByMail = s > a.ExpectedEnd;

  std::uint8_t turnBlock[5];
  if (int e = file.ReadAt(a.TurnBlockPos, turnBlock, sizeof turnBlock)) return e;
  game.CurrentTurn = turnBlock[kTurnOffset];
  game.UnitSlotsP1 = turnBlock[kSlotCountsOffset];
  game.UnitSlotsP2 = turnBlock[kSlotCountsOffset + 1];

  std::uint8_t goldBlock[8 + kResearchGradesSize];
  if (int e = file.ReadAt(a.GoldBlockPos, goldBlock, sizeof goldBlock)) return e;
  game.GoldP1 = I32(goldBlock + kGoldOffset);
  game.GoldP2 = I32(goldBlock + kGoldOffset + 4);
  std::memcpy(game.ResearchGrades.data(), goldBlock + kResearchGradesOffset, kResearchGradesSize);

  if (int e = file.ReadAt(a.CharacterBlockPos, game.CharacterBlock.data(), kCharacterBlockSize))
    return e;
  std::uint8_t difficulty[kDifficultyGoldOffset - kDifficultyLevelOffset + 1];
  if (int e = file.ReadAt(a.CharacterBlockPos + kDifficultyLevelOffset, difficulty,
                          sizeof difficulty))
    return e;
  game.DifficultyLevel = difficulty[0];
  game.DifficultyGold = difficulty[sizeof difficulty - 1];

  // Counted back from the end; a file too short for one lies before its start.
  if (s < kCategoryCountsBack) return sys::ioReadError;
  std::uint8_t counts[8];
  if (int e = file.ReadAt(s - kCategoryCountsBack, counts, sizeof counts)) return e;
  game.RegularCountP1 = U16(counts);
  game.RegularCountP2 = U16(counts + 2);
  game.HeroCountP1 = U16(counts + 4);
  game.HeroCountP2 = U16(counts + 6);

  std::uint8_t turnLimit;
  if (int e = file.ReadAt(s - kTurnLimitBack, &turnLimit, 1)) return e;
  game.TurnLimit = turnLimit;

  std::uint8_t tail[kResearchFundingSize + kCampaignBlockSize];
  static_assert(kResearchFundingBack - kCampaignBlockBack == kResearchFundingSize);
  if (int e = file.ReadAt(s - kResearchFundingBack, tail, sizeof tail)) return e;
  std::memcpy(game.ResearchFunding.data(), tail, kResearchFundingSize);
  game.IsCampaign = std::any_of(tail + kResearchFundingSize, tail + sizeof tail,
                                [](std::uint8_t b) { return b != 0; });
  return 0;
}

// Step 7 after the table is read: one roster per player in file order.
void BuildRosters(TSavedGame& game) {
  const unsigned slots[kPlayerCount] = {game.UnitSlotsP1, game.UnitSlotsP2};
  const unsigned regular[kPlayerCount] = {game.RegularCountP1, game.RegularCountP2};
  const unsigned heroes[kPlayerCount] = {game.HeroCountP1, game.HeroCountP2};
  for (int p = 0; p < kPlayerCount; ++p) {
    game.Rosters[p].clear();
    game.Rosters[p].reserve(kSlotsPerPlayer);
    game.RosterSlots[p].fill(0);
    game.RosterSelection[p] = 0;
    game.FirstHeroIndex[p] = kNoIndex;
    game.FirstVolunteerIndex[p] = kNoIndex;
  }
  for (std::size_t r = 0; r < kUnitCount; ++r) {
    const int p = static_cast<int>(r % 2);
    const unsigned s = static_cast<unsigned>(r / 2);
    std::string name = UnitNameOf(game.UnitTable[r]);
    if (name.empty() || s >= slots[p]) continue;
    const auto n = static_cast<std::uint16_t>(game.Rosters[p].size());
    game.Rosters[p].push_back(std::move(name));
    game.RosterSlots[p][n] = static_cast<std::uint16_t>(kUnitRecordSize * r);
    if (s == regular[p]) game.FirstHeroIndex[p] = n;
    if (s == regular[p] + heroes[p]) game.FirstVolunteerIndex[p] = n;
  }
}

// Every step after the file is in hand: whole, when it was small enough to
// be held, else only its blocks can be looked at (a play-by-mail game that
// large is still told as one).
LoadResult ParseGame(GameFile& file, bool whole, TSavedGame& fresh) {
  bool playByMail = false;
  if (int e = ReadBlocks(file, fresh, playByMail)) return {LoadStatus::ReadError, e};
  if (playByMail) return {LoadStatus::PlayByMail, 0};
  // A file far shorter than its expected end puts the research funding over
  // the fields at the anchors; a save would then write one over the other.
  if (!whole || !RangesFitApart(WriteRanges(fresh.UnitTablePos, fresh.TurnBlockPos, fresh.GoldBlockPos,
                                            fresh.CharacterBlockPos, fresh.FileSize, fresh.IsCampaign),
                                fresh.FileSize))
    return {LoadStatus::ReadError, sys::ioReadError};
  if (int e = file.ReadAt(fresh.UnitTablePos, fresh.UnitTable.data(), kUnitTableSize))
    return {LoadStatus::ReadError, e};
  BuildRosters(fresh);
  fresh.UnitTableCopy = fresh.UnitTable;
  return {LoadStatus::Ok, 0};
}

}  // namespace

LoadResult ReadGame(const std::string& path, TSavedGame& game) {
  GameFile file;
  if (int e = file.Open(path)) return {LoadStatus::OpenFailed, e};
  auto fresh = std::make_unique<TSavedGame>();
  std::vector<std::uint8_t> bytes;
  int e = file.TakeSize();
  if (!e && file.Size() <= kMaxHeldFileSize) e = file.ReadAll(&bytes);
  if (e) {
    file.Close();
    return {LoadStatus::ReadError, e};
  }
  const LoadResult result = ParseGame(file, bytes.size() == file.Size(), *fresh);
  const int closeError = file.Close();
  if (result.Status != LoadStatus::Ok) return result;
  if (closeError) return {LoadStatus::ReadError, closeError};
  RecordGameFile(fresh->File, file.Identity(), std::move(bytes));
  game = std::move(*fresh);
  return {LoadStatus::Ok, 0};
}

LoadStatus CheckGameBytes(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() > kMaxHeldFileSize) return LoadStatus::ReadError;
  GameFile file;
  file.Over(bytes);
  auto fresh = std::make_unique<TSavedGame>();
  return ParseGame(file, true, *fresh).Status;
}

}  // namespace gamedata
