#include "gamedata/ReadGame.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "gamedata/GameFile.h"
#include "gamedata/LittleEndian.h"
#include "gamedata/NameField.h"
#include "platform/system/FailureCause.h"
#include "platform/system/Permissions.h"

namespace gamedata {

namespace {

// The blocks of a game as its file holds them, all but the unit table.
// Every one is read and checked before any value reaches the image, so that
// a refused file leaves the image as it was.
struct TGameBlocks {
  std::uint8_t Header[kHeaderSize];
  TGameAnchors Anchors;
  std::uint64_t Size;
  std::uint8_t TurnBlock[5];
  std::uint8_t GoldBlock[8 + kResearchGradesSize];
  std::uint8_t CharacterBlock[kCharacterBlockSize];
  std::uint8_t Difficulty[kDifficultyGoldOffset - kDifficultyLevelOffset + 1];
  std::uint8_t Counts[8];
  std::uint8_t TurnLimit;
  std::uint8_t Tail[kResearchFundingSize + kCampaignBlockSize];  // funding, then the campaign block

  bool IsCampaign() const {
    return std::any_of(Tail + kResearchFundingSize, Tail + sizeof Tail, [](std::uint8_t b) { return b != 0; });
  }
};

// The header and the anchors it gives, the blocks at the anchors, then those
// counted back from the file's end (a play-by-mail file is read as far too).
// Returns 0 or the error of the failed read.
int ReadBlocks(GameFile& file, TGameBlocks& b) {
  if (int e = file.ReadAt(0, b.Header, sizeof b.Header)) return e;
  const std::uint16_t dim1 = ReadLE<std::uint16_t>(b.Header + kMapDim1Offset);
  const std::uint16_t dim2 = ReadLE<std::uint16_t>(b.Header + kMapDim2Offset);
  std::uint8_t aux[2];
  if (int e = file.ReadAt(AuxCountPosFor(std::uint64_t{dim1} * dim2), aux, sizeof aux)) return e;
  b.Anchors = ComputeAnchors(dim1, dim2, ReadLE<std::uint16_t>(aux));
  const TGameAnchors& a = b.Anchors;
  if (!a.Valid) return sys::ioReadError;
  b.Size = file.Size();
  if (int e = file.ReadAt(a.TurnBlockPos, b.TurnBlock, sizeof b.TurnBlock)) return e;
  if (int e = file.ReadAt(a.GoldBlockPos, b.GoldBlock, sizeof b.GoldBlock)) return e;
  if (int e = file.ReadAt(a.CharacterBlockPos, b.CharacterBlock, sizeof b.CharacterBlock)) return e;
  if (int e = file.ReadAt(a.CharacterBlockPos + kDifficultyLevelOffset, b.Difficulty, sizeof b.Difficulty)) return e;
  // Counted back from the end; a file too short for one lies before its start.
  if (b.Size < kCategoryCountsBack) return sys::ioReadError;
  if (int e = file.ReadAt(b.Size - kCategoryCountsBack, b.Counts, sizeof b.Counts)) return e;
  if (int e = file.ReadAt(b.Size - kTurnLimitBack, &b.TurnLimit, 1)) return e;
  static_assert(kResearchFundingBack - kCampaignBlockBack == kResearchFundingSize);
  return file.ReadAt(b.Size - kResearchFundingBack, b.Tail, sizeof b.Tail);
}

// Every check after the file is in hand: whole, when it was small enough to
// be held, else only its blocks can be looked at (a play-by-mail game that
// large is still told as one). The caller closes the file.
LoadResult ParseGame(GameFile& file, bool whole, TGameBlocks& b) {
  const auto refuse = [](int e, LoadRefusal reason) {
    return LoadResult{LoadStatus::ReadError, e, reason, sys::LastCause()};
  };
  // Once the bytes are held, values are read from them, and a read fails
  // only for a field outside the file; a file too large to hold is read
  // from the disk, where a failure with a host error is a failed read.
  if (int e = ReadBlocks(file, b))
    return refuse(e, sys::LastCause() != 0 ? LoadRefusal::ReadFailed : LoadRefusal::TooShort);
  const TGameAnchors& a = b.Anchors;
  if (b.Size > a.ExpectedEnd) return {LoadStatus::PlayByMail, 0};
  if (!whole) return refuse(sys::ioReadError, LoadRefusal::TooLarge);
  // A file far shorter than its expected end puts the research funding over
  // the fields at the anchors; a save would then write one over the other.
  // Every field was read from inside the file, so only an overlap is left;
  // the unit table's range is among those checked, so it lies inside too.
  if (!RangesFitApart(WriteRanges(a.UnitTablePos, a.TurnBlockPos, a.GoldBlockPos, a.CharacterBlockPos, b.Size,
                                  b.IsCampaign()),
                      b.Size))
    return refuse(sys::ioReadError, LoadRefusal::Overlap);
  return {LoadStatus::Ok, 0};
}

// Makes game the one the checked blocks and the file's bytes hold: the
// values of the blocks, the unit table and its copy, and one roster per
// player in file order (the records alternate between the players, and a
// named record within its player's slot count is listed). Whatever can fail
// (the names' memory) is done before the first field changes.
void PutGame(const TGameBlocks& b, const sys::FileIdentity& identity, std::vector<std::uint8_t> bytes,
             TSavedGame& game) {
  const TGameAnchors& a = b.Anchors;
  const std::uint8_t* table = bytes.data() + a.UnitTablePos;
  const unsigned slots[kPlayerCount] = {b.TurnBlock[kSlotCountsOffset], b.TurnBlock[kSlotCountsOffset + 1]};
  const unsigned regular[kPlayerCount] = {ReadLE<std::uint16_t>(b.Counts), ReadLE<std::uint16_t>(b.Counts + 2)};
  const unsigned heroes[kPlayerCount] = {ReadLE<std::uint16_t>(b.Counts + 4), ReadLE<std::uint16_t>(b.Counts + 6)};
  std::string title = NameFieldToStr(b.Header, kTitleSize);
  std::array<TRosterCollection, kPlayerCount> rosters;
  decltype(game.RosterSlots) rosterSlots{};
  decltype(game.FirstHeroIndex) firstHero{kNoIndex, kNoIndex};
  decltype(game.FirstVolunteerIndex) firstVolunteer{kNoIndex, kNoIndex};
  for (auto& roster : rosters) roster.reserve(kSlotsPerPlayer);
  std::vector<std::uint8_t> baseline = bytes;
  for (std::size_t r = 0; r < kUnitCount; ++r) {
    const int p = static_cast<int>(r % 2);
    const unsigned s = static_cast<unsigned>(r / 2);
    const std::uint8_t* record = table + kUnitRecordSize * r;
    std::string name = NameFieldToStr(record + offsetof(TUnitRecord, UnitName), sizeof(TUnitRecord::UnitName));
    if (name.empty() || s >= slots[p]) continue;
    const auto n = static_cast<std::uint16_t>(rosters[p].size());
    rosters[p].push_back(std::move(name));
    rosterSlots[p][n] = static_cast<std::uint16_t>(kUnitRecordSize * r);
    if (s == regular[p]) firstHero[p] = n;
    if (s == regular[p] + heroes[p]) firstVolunteer[p] = n;
  }

  game.GameTitle = std::move(title);
  game.UnitTablePos = static_cast<std::uint32_t>(a.UnitTablePos);
  game.TurnBlockPos = static_cast<std::uint32_t>(a.TurnBlockPos);
  game.GoldBlockPos = static_cast<std::uint32_t>(a.GoldBlockPos);
  game.CharacterBlockPos = static_cast<std::uint32_t>(a.CharacterBlockPos);
  game.ExpectedEnd = static_cast<std::uint32_t>(a.ExpectedEnd);
  game.FileSize = b.Size;
  game.BackupKept = false;
  game.JournalKept = KeptJournal::None;
  game.CurrentTurn = b.TurnBlock[kTurnOffset];
  game.TurnLimit = b.TurnLimit;
  game.GoldP1 = ReadLE<std::int32_t>(b.GoldBlock + kGoldOffset);
  game.GoldP2 = ReadLE<std::int32_t>(b.GoldBlock + kGoldOffset + 4);
  game.DifficultyLevel = b.Difficulty[0];
  game.DifficultyGold = b.Difficulty[sizeof b.Difficulty - 1];
  std::memcpy(game.CharacterBlock.data(), b.CharacterBlock, kCharacterBlockSize);
  std::memcpy(game.ResearchGrades.data(), b.GoldBlock + kResearchGradesOffset, kResearchGradesSize);
  static_assert(sizeof game.ResearchFunding == kResearchFundingSize);
  for (std::size_t i = 0; i < game.ResearchFunding.size(); ++i)
    game.ResearchFunding[i] = ReadLE<std::int32_t>(b.Tail + 4 * i);
  game.UnitSlotsP1 = b.TurnBlock[kSlotCountsOffset];
  game.UnitSlotsP2 = b.TurnBlock[kSlotCountsOffset + 1];
  game.RegularCountP1 = ReadLE<std::uint16_t>(b.Counts);
  game.RegularCountP2 = ReadLE<std::uint16_t>(b.Counts + 2);
  game.HeroCountP1 = ReadLE<std::uint16_t>(b.Counts + 4);
  game.HeroCountP2 = ReadLE<std::uint16_t>(b.Counts + 6);
  game.IsCampaign = b.IsCampaign();
  std::memcpy(game.UnitTable.data(), table, kUnitTableSize);
  game.UnitTableCopy = game.UnitTable;
  game.Rosters = std::move(rosters);
  game.Baseline = std::move(baseline);
  game.BaselineWritten = false;
  game.RosterSlots = rosterSlots;
  game.RosterSelection = {};
  game.FirstHeroIndex = firstHero;
  game.FirstVolunteerIndex = firstVolunteer;
  RecordGameFile(game.File, identity, std::move(bytes));
}

}  // namespace

LoadResult ReadGame(const std::string& path, TSavedGame& game, GameAccess access) {
  sys::ClearCause();
  GameFile file;
  if (int e = file.Open(path, access == GameAccess::ReadOnly ? sys::OpenMode::ReadOnly : sys::OpenMode::ReadWrite)) {
    const int cause = sys::LastCause();
    if (access == GameAccess::ReadOnly || !sys::IsReadOnlyFile(path))
      return {LoadStatus::OpenFailed, e, LoadRefusal::CannotOpen, cause};
    // Read-only only when it can be read: one that cannot says why not.
    sys::File reading;
    if (const int r = reading.Open(path, sys::OpenMode::ReadOnly))
      return {LoadStatus::OpenFailed, r, LoadRefusal::CannotOpen, sys::LastCause()};
    return {LoadStatus::OpenFailed, e, LoadRefusal::ReadOnly, cause};
  }
  std::vector<std::uint8_t> bytes;
  int e = file.TakeSize();
  // A play-by-mail game too large to hold is still recognised as one.
  if (!e && file.Size() <= kMaxHeldFileSize) e = file.ReadAll(&bytes);
  if (e) {
    const int cause = sys::LastCause();
    file.Close();
    return {LoadStatus::ReadError, e, LoadRefusal::ReadFailed, cause};
  }
  TGameBlocks blocks{};
  const LoadResult result = ParseGame(file, bytes.size() == file.Size(), blocks);
  const int closeError = file.Close();
  if (result.Status != LoadStatus::Ok) return result;
  if (closeError) return {LoadStatus::ReadError, closeError, LoadRefusal::ReadFailed, sys::LastCause()};
  PutGame(blocks, file.Identity(), std::move(bytes), game);
  return {LoadStatus::Ok, 0};
}

LoadStatus CheckGameBytes(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() > kMaxHeldFileSize) return LoadStatus::ReadError;
  GameFile file;
  file.Over(bytes);
  TGameBlocks blocks{};
  return ParseGame(file, true, blocks).Status;
}

bool HoldsSavedGame(const std::string& path) {
  sys::File file;
  struct stat st {};
  if (file.OpenAt(AT_FDCWD, path, sys::OpenMode::ReadOnly, false, &st) != sys::ioOK || !S_ISREG(st.st_mode) ||
      static_cast<std::uint64_t>(st.st_size) > kMaxHeldFileSize)
    return false;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  if (file.ReadExact(bytes.data(), bytes.size()) != sys::ioOK) return false;
  return CheckGameBytes(bytes) != LoadStatus::ReadError;
}

}  // namespace gamedata
