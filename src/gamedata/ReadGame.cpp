#include "gamedata/ReadGame.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "gamedata/GameFile.h"
#include "gamedata/LittleEndian.h"
#include "gamedata/NameField.h"
#include "platform/system/FailureCause.h"
#include "platform/system/Permissions.h"

namespace gamedata {

namespace {

// Everything but the unit table: the header and the anchors it gives, the
// values at the anchors, then those counted back from the file's end (a
// play-by-mail file is read as far too). Returns 0 or the error of the
// failed read.
int ReadGameBlocks(GameFile& file, TSavedGame& game, bool& playByMail) {
  std::uint8_t header[kHeaderSize];
  if (int e = file.ReadAt(0, header, sizeof header)) return e;
  game.GameTitle = NameFieldToStr(header, kTitleSize);

  const std::uint16_t dim1 = ReadLE<std::uint16_t>(header + kMapDim1Offset);
  const std::uint16_t dim2 = ReadLE<std::uint16_t>(header + kMapDim2Offset);
  std::uint8_t aux[2];
  if (int e = file.ReadAt(AuxCountPosFor(std::uint64_t{dim1} * dim2), aux, sizeof aux)) return e;
  const TGameAnchors a = ComputeAnchors(dim1, dim2, ReadLE<std::uint16_t>(aux));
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
  game.GoldP1 = ReadLE<std::int32_t>(goldBlock + kGoldOffset);
  game.GoldP2 = ReadLE<std::int32_t>(goldBlock + kGoldOffset + 4);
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
  game.RegularCountP1 = ReadLE<std::uint16_t>(counts);
  game.RegularCountP2 = ReadLE<std::uint16_t>(counts + 2);
  game.HeroCountP1 = ReadLE<std::uint16_t>(counts + 4);
  game.HeroCountP2 = ReadLE<std::uint16_t>(counts + 6);

  std::uint8_t turnLimit;
  if (int e = file.ReadAt(s - kTurnLimitBack, &turnLimit, 1)) return e;
  game.TurnLimit = turnLimit;

  std::uint8_t tail[kResearchFundingSize + kCampaignBlockSize];
  static_assert(kResearchFundingBack - kCampaignBlockBack == kResearchFundingSize);
  if (int e = file.ReadAt(s - kResearchFundingBack, tail, sizeof tail)) return e;
  static_assert(sizeof game.ResearchFunding == kResearchFundingSize);
  for (std::size_t i = 0; i < game.ResearchFunding.size(); ++i)
    game.ResearchFunding[i] = ReadLE<std::int32_t>(tail + 4 * i);
  game.IsCampaign = std::any_of(tail + kResearchFundingSize, tail + sizeof tail,
                                [](std::uint8_t b) { return b != 0; });
  return 0;
}

// Reads the unit table in one piece and builds one roster per player from
// it, in file order: the records alternate between the players, and a named
// record within its player's slot count is listed. UnitTableCopy := the
// table. Returns 0 or the error of the failed read.
int ReadUnitTable(GameFile& file, TSavedGame& game) {
  if (int e = file.ReadAt(game.UnitTablePos, game.UnitTable.data(), kUnitTableSize)) return e;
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
  game.UnitTableCopy = game.UnitTable;
  return 0;
}

// Every step after the file is in hand: whole, when it was small enough to
// be held, else only its blocks can be looked at (a play-by-mail game that
// large is still told as one). The caller closes the file.
LoadResult ParseGame(GameFile& file, bool whole, TSavedGame& fresh) {
  const auto refuse = [](int e, LoadRefusal reason) {
    return LoadResult{LoadStatus::ReadError, e, reason, sys::LastCause()};
  };
  // Once the bytes are held, values are read from them, and a read fails
  // only for a field outside the file; a file too large to hold is read
  // from the disk, where a failure with a host error is a failed read.
  const auto readFailure = [] { return sys::LastCause() != 0 ? LoadRefusal::ReadFailed : LoadRefusal::TooShort; };
  bool playByMail = false;
  if (int e = ReadGameBlocks(file, fresh, playByMail)) return refuse(e, readFailure());
  if (playByMail) return {LoadStatus::PlayByMail, 0};
  if (!whole) return refuse(sys::ioReadError, LoadRefusal::TooLarge);
  // A file far shorter than its expected end puts the research funding over
  // the fields at the anchors; a save would then write one over the other.
  // Every field was read from inside the file, so only an overlap is left.
  if (!RangesFitApart(WriteRanges(fresh.UnitTablePos, fresh.TurnBlockPos, fresh.GoldBlockPos,
                                  fresh.CharacterBlockPos, fresh.FileSize, fresh.IsCampaign),
                      fresh.FileSize))
    return refuse(sys::ioReadError, LoadRefusal::Overlap);
  if (int e = ReadUnitTable(file, fresh)) return refuse(e, readFailure());
  return {LoadStatus::Ok, 0};
}

}  // namespace

LoadResult ReadGame(const std::string& path, TSavedGame& game) {
  sys::ClearCause();
  GameFile file;
  if (int e = file.Open(path)) {
    const LoadRefusal reason = sys::IsReadOnlyFile(path) ? LoadRefusal::ReadOnly : LoadRefusal::CannotOpen;
    return {LoadStatus::OpenFailed, e, reason, sys::LastCause()};
  }
  auto fresh = std::make_unique<TSavedGame>();
  std::vector<std::uint8_t> bytes;
  int e = file.TakeSize();
  // A play-by-mail game too large to hold is still recognised as one.
  if (!e && file.Size() <= kMaxHeldFileSize) e = file.ReadAll(&bytes);
  if (e) {
    const int cause = sys::LastCause();
    file.Close();
    return {LoadStatus::ReadError, e, LoadRefusal::ReadFailed, cause};
  }
  const LoadResult result = ParseGame(file, bytes.size() == file.Size(), *fresh);
  const int closeError = file.Close();
  if (result.Status != LoadStatus::Ok) return result;
  if (closeError) return {LoadStatus::ReadError, closeError, LoadRefusal::ReadFailed, sys::LastCause()};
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
