// What keeps a save from destroying data: the check of the file against the
// one that was read, the journal that survives a crash, the backup of the
// game as opened and the rescue copy written when the program must end.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "GameSpecs.h"
#include "ScratchDir.h"
#include "gamedata/Backup.h"
#include "gamedata/FileCheck.h"
#include "gamedata/FileSnapshot.h"
#include "gamedata/GameFile.h"
#include "gamedata/Journal.h"
#include "gamedata/ReadGame.h"
#include "gamedata/RescueCopy.h"
#include "gamedata/WriteGame.h"
#include "platform/system/File.h"

namespace gamedatatest {
namespace {

using gamedata::FileCheck;
using gamedata::SavedGame;
using gamedata::WriteResult;

gamedata::GameWideValues Edits(gamedata::TSavedGame& g) {
  g.UnitTable[0].Morale = 33;
  gamedata::GameWideValues v;
  v.Title = "Edited";
  v.Turn = 9;
  v.GoldP1 = 777;
  v.GoldP2 = 888;
  v.DifficultyLevel = 3;
  v.DifficultyGold = 1;
  return v;
}

class SaveSafetyTest : public CleanState {
 protected:
  void SetUp() override {
    CleanState::SetUp();
    built_ = fixtures::BuildGame(SmallGame());
    path_ = dir_.Put("GAME3.SAV", built_.bytes);
    ASSERT_EQ(gamedata::ReadGame(path_, SavedGame).Status, gamedata::LoadStatus::Ok);
  }
  // The file as a save of Edits writes it, made on a scratch copy of the image.
  fixtures::Bytes Patched() {
    gamedata::TSavedGame g = SavedGame;
    std::vector<std::uint8_t> bytes = built_.bytes;
    EXPECT_TRUE(gamedata::ApplyPatch(gamedata::BuildPatch(g, Edits(g), bytes.size()), bytes));
    return bytes;
  }
  fixtures::BuiltGame built_;
  std::string path_;
};

TEST_F(SaveSafetyTest, TheRecordHoldsTheFileAsRead) {
  EXPECT_EQ(SavedGame.File.Bytes, built_.bytes);
  EXPECT_EQ(SavedGame.File.Identity.Size, built_.bytes.size());
  struct stat st {};
  ASSERT_EQ(::stat(path_.c_str(), &st), 0);
  EXPECT_EQ(SavedGame.File.Identity.Inode, st.st_ino);
  EXPECT_EQ(SavedGame.File.Identity.Device, st.st_dev);
  EXPECT_EQ(SavedGame.File.Digest, gamedata::ContentsDigest(built_.bytes));
}

TEST_F(SaveSafetyTest, TheCheckTellsAChangedFileFromAReplacedOne) {
  // Another map and auxiliary count of the very same size: 10 more map
  // cells of 21 bytes, 7 fewer auxiliary records of 30.
  fixtures::GameSpec base = SmallGame();
  base.mapDim1 = 6;
  base.mapDim2 = 5;
  base.auxCount = 10;
  fixtures::GameSpec otherLayout = base;
  otherLayout.mapDim1 = 8;
  otherLayout.auxCount = 3;
  const fixtures::BuiltGame sameSizeBase = fixtures::BuildGame(base);
  const fixtures::BuiltGame sameSizeOther = fixtures::BuildGame(otherLayout);
  ASSERT_EQ(sameSizeBase.bytes.size(), sameSizeOther.bytes.size());

  struct Case {
    const char* what;
    std::function<void()> change;
    FileCheck expected;
  } const cases[] = {
      {"untouched", [] {}, FileCheck::Unchanged},
      {"rewritten with the same bytes", [&] { fixtures::WriteFileBytes(path_, built_.bytes); }, FileCheck::Unchanged},
      {"newer gold, same size",
       [&] {
         fixtures::Bytes b = built_.bytes;
         b[built_.at.goldBlockPos] ^= 0x55;
         fixtures::WriteFileBytes(path_, b);
       },
       FileCheck::ContentsChanged},
      {"another game of the same size and layout",
       [&] {
         fixtures::GameSpec g = SmallGame();
         g.title = "Another";
         fixtures::WriteFileBytes(path_, fixtures::BuildGame(g).bytes);
       },
       FileCheck::ContentsChanged},
      {"another size",
       [&] {
         fixtures::Bytes b = built_.bytes;
         b.push_back(0);
         fixtures::WriteFileBytes(path_, b);
       },
       FileCheck::Replaced},
      {"the same bytes in another file renamed over it",
       [&] {
         fixtures::WriteFileBytes(path_ + ".new", built_.bytes);
         std::filesystem::rename(path_ + ".new", path_);
       },
       FileCheck::Replaced},
      {"removed", [&] { std::filesystem::remove(path_); }, FileCheck::Unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixtures::WriteFileBytes(path_, built_.bytes);
    ASSERT_EQ(gamedata::ReadGame(path_, SavedGame).Status, gamedata::LoadStatus::Ok);
    c.change();
    EXPECT_EQ(gamedata::CheckFileBeforeWrite(path_, SavedGame).Result, c.expected);
  }

  // Another map size and auxiliary count: the positions are another file's.
  fixtures::WriteFileBytes(path_, sameSizeBase.bytes);
  ASSERT_EQ(gamedata::ReadGame(path_, SavedGame).Status, gamedata::LoadStatus::Ok);
  fixtures::WriteFileBytes(path_, sameSizeOther.bytes);
  EXPECT_EQ(gamedata::CheckFileBeforeWrite(path_, SavedGame).Result, FileCheck::Replaced);
  EXPECT_EQ(gamedata::WriteGame(path_, SavedGame, Edits(SavedGame)), WriteResult::FileChanged);
  EXPECT_EQ(fixtures::ReadFileBytes(path_), sameSizeOther.bytes);
}

TEST_F(SaveSafetyTest, AWriteOverANewerVersionMakesTheFileExactlyTheProgramsGame) {
  // The game saved meanwhile: newer gold and map bytes, in the same file.
  fixtures::Bytes newer = built_.bytes;
  newer[built_.at.goldBlockPos] ^= 0x55;
  newer[100] ^= 0x0F;
  fixtures::WriteFileBytes(path_, newer);
  struct stat before {};
  ASSERT_EQ(::stat(path_.c_str(), &before), 0);
  gamedata::TFileCheck check = gamedata::CheckFileBeforeWrite(path_, SavedGame);
  ASSERT_EQ(check.Result, FileCheck::ContentsChanged);
  EXPECT_EQ(check.Bytes, newer);

  // Replaced by another file since the check: refused, nothing written.
  fixtures::WriteFileBytes(path_ + ".new", newer);
  std::filesystem::rename(path_ + ".new", path_);
  gamedata::WriteOptions options;
  options.Checked = &check;
  EXPECT_EQ(gamedata::WriteGame(path_, SavedGame, Edits(SavedGame), options), WriteResult::FileChanged);
  EXPECT_EQ(fixtures::ReadFileBytes(path_), newer);

  // The renamed file as the one read, its contents those before the newer save.
  ASSERT_EQ(gamedata::ReadGame(path_, SavedGame).Status, gamedata::LoadStatus::Ok);
  SavedGame.File.Bytes = built_.bytes;  // as read before the game saved again
  SavedGame.File.Digest = gamedata::ContentsDigest(built_.bytes);
  check = gamedata::CheckFileBeforeWrite(path_, SavedGame);
  ASSERT_EQ(check.Result, FileCheck::ContentsChanged);
  ASSERT_EQ(::stat(path_.c_str(), &before), 0);
  EXPECT_EQ(gamedata::WriteGame(path_, SavedGame, Edits(SavedGame), options), WriteResult::Ok);
  EXPECT_EQ(fixtures::ReadFileBytes(path_), Patched());  // no byte of the newer version left
  struct stat after {};
  ASSERT_EQ(::stat(path_.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_size, before.st_size);
}

TEST_F(SaveSafetyTest, ACompletedSaveLeavesNoJournalAndIsTheNewRecord) {
  ASSERT_EQ(gamedata::WriteGame(path_, SavedGame, Edits(SavedGame)), WriteResult::Ok);
  EXPECT_FALSE(std::filesystem::exists(gamedata::JournalPath(path_)));
  EXPECT_EQ(gamedata::JournalPath(path_), dir_ / ".GAME3.SAV.journal");
  const fixtures::Bytes now = fixtures::ReadFileBytes(path_);
  EXPECT_EQ(SavedGame.File.Bytes, now);
  EXPECT_EQ(gamedata::CheckFileBeforeWrite(path_, SavedGame).Result, FileCheck::Unchanged);
}

TEST_F(SaveSafetyTest, ASaveKilledAtAnyStepCanBePutBack) {
  const fixtures::Bytes patched = Patched();
  const gamedata::TSavedGame loaded = SavedGame;
  const auto steps = StepsOf([&] {
    gamedata::TSavedGame g = loaded;
    ASSERT_EQ(gamedata::WriteGame(path_, g, Edits(g)), WriteResult::Ok);
  });
  // The journal is on the disk before the first write to the game and is
  // removed only after the game's flush.
  const std::size_t firstWrite = test::IndexOf(steps, sys::FaultOp::Write, path_);
  const std::size_t removed = test::IndexOf(steps, sys::FaultOp::Remove, gamedata::JournalPath(path_));
  ASSERT_LT(test::IndexOf(steps, sys::FaultOp::Rename, gamedata::JournalPath(path_)), firstWrite);
  ASSERT_LT(test::IndexOf(steps, sys::FaultOp::Flush, path_), removed);
  ASSERT_LT(removed, steps.size());
  std::size_t offered = 0;
  for (const FaultStep& step : steps) {
    SCOPED_TRACE(testing::Message() << OpName(step.op) << " #" << step.nth);
    fixtures::WriteFileBytes(path_, built_.bytes);
    SavedGame = loaded;
    EXPECT_EXIT(
        {
          sys::InjectFault(step.op, step.nth, sys::kKillProcess);
          gamedata::WriteGame(path_, SavedGame, Edits(SavedGame));
          std::_Exit(0);
        },
        testing::KilledBySignal(SIGKILL), "");
    const fixtures::Bytes after = fixtures::ReadFileBytes(path_);
    gamedata::TJournal journal;
    const gamedata::JournalState state = gamedata::FindJournal(path_, &journal);
    if (after == built_.bytes) {
      // Killed before the first byte of the game was written: nothing to offer.
      EXPECT_NE(state, gamedata::JournalState::Pending);
    } else if (std::filesystem::exists(gamedata::JournalPath(path_))) {
      // Patched in part or whole, the journal still there: the offer comes
      // and gives back the old bytes exactly.
      ASSERT_EQ(state, gamedata::JournalState::Pending);
      ++offered;
      ASSERT_EQ(gamedata::RestoreJournal(path_, journal), gamedata::RestoreResult::Restored);
      EXPECT_EQ(fixtures::ReadFileBytes(path_), built_.bytes);
      EXPECT_FALSE(std::filesystem::exists(gamedata::JournalPath(path_)));
    } else {
      EXPECT_EQ(after, patched);  // killed after the journal was gone
    }
  }
  // Killed anywhere after the first write to the game began, up to the
  // removal of the journal, the journal puts the game back.
  EXPECT_EQ(offered, removed - firstWrite);
}

TEST_F(SaveSafetyTest, AJournalOfNoUseIsStale) {
  struct Case {
    const char* what;
    std::function<void(const std::string& journal)> spoil;
  } const cases[] = {
      {"cut short", [](const std::string& j) { std::filesystem::resize_file(j, 40); }},
      {"a byte changed",
       [](const std::string& j) {
         fixtures::Bytes b = fixtures::ReadFileBytes(j);
         b[b.size() / 2] ^= 1;
         fixtures::WriteFileBytes(j, b);
       }},
      {"the game put back already", [this](const std::string&) { fixtures::WriteFileBytes(path_, built_.bytes); }},
      {"another game now, differing where no save writes",
       [this](const std::string&) {
         fixtures::Bytes b = Patched();
         b[100] ^= 1;
         fixtures::WriteFileBytes(path_, b);
       }},
      {"another size",
       [this](const std::string&) {
         fixtures::Bytes b = Patched();
         b.push_back(0);
         fixtures::WriteFileBytes(path_, b);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixtures::WriteFileBytes(path_, built_.bytes);
    ASSERT_EQ(gamedata::ReadGame(path_, SavedGame).Status, gamedata::LoadStatus::Ok);
    const auto patch = gamedata::BuildPatch(SavedGame, Edits(SavedGame), built_.bytes.size());
    ASSERT_EQ(gamedata::WriteJournal(path_, patch, built_.bytes, gamedata::ContentsDigest(built_.bytes)), 0);
    fixtures::WriteFileBytes(path_, Patched());  // the save got that far
    gamedata::TJournal journal;
    ASSERT_EQ(gamedata::FindJournal(path_, &journal), gamedata::JournalState::Pending);
    c.spoil(gamedata::JournalPath(path_));
    EXPECT_EQ(gamedata::FindJournal(path_, &journal), gamedata::JournalState::Stale);
  }
  // Neither a journal nor its game that cannot be read now is given up.
  std::filesystem::remove(path_);
  gamedata::TJournal journal;
  EXPECT_EQ(gamedata::FindJournal(path_, &journal), gamedata::JournalState::None);
  EXPECT_TRUE(std::filesystem::exists(gamedata::JournalPath(path_)));
}

// A file by the journal's name that does not begin with this program's
// journal header, or is too large to be one, is nobody's journal to remove:
// the opening ignores it and a save refuses to write over it. One with the
// header, however damaged, is an old journal the save replaces.
TEST_F(SaveSafetyTest, AFileByTheJournalsNameThatIsNoJournalStays) {
  struct Case {
    const char* what;
    std::function<void(const std::string& journal)> plant;
    bool ours = false;
  } const cases[] = {
      {"text", [](const std::string& j) { fixtures::WriteFileBytes(j, {'g', 'a', 'r', 'b', 'a', 'g', 'e', '\n'}); }},
      {"empty", [](const std::string& j) { fixtures::WriteFileBytes(j, {}); }},
      {"too large to read",
       [](const std::string& j) {
         fixtures::WriteFileBytes(j, {'V', 'A', 'R', 'N', 'O', 'K', 'J', '1'});
         std::filesystem::resize_file(j, gamedata::kMaxHeldFileSize * 2);
       }},
      {"the header cut short", [](const std::string& j) { fixtures::WriteFileBytes(j, {'V', 'A', 'R', 'N'}); }},
      {"the header, then garbage",
       [](const std::string& j) { fixtures::WriteFileBytes(j, {'V', 'A', 'R', 'N', 'O', 'K', 'J', '1', 'x'}); },
       true},
  };
  const std::string journalPath = gamedata::JournalPath(path_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixtures::WriteFileBytes(path_, built_.bytes);
    ASSERT_EQ(gamedata::ReadGame(path_, SavedGame).Status, gamedata::LoadStatus::Ok);
    std::filesystem::remove(journalPath);
    c.plant(journalPath);
    ASSERT_EQ(::chmod(journalPath.c_str(), 0600), 0);
    const auto plantedSize = std::filesystem::file_size(journalPath);
    const fixtures::Bytes planted = plantedSize < 64 ? fixtures::ReadFileBytes(journalPath) : fixtures::Bytes{};

    gamedata::TJournal journal;
    const gamedata::JournalState found = gamedata::FindJournal(path_, &journal);
    if (c.ours) {
      EXPECT_EQ(found, gamedata::JournalState::Stale);
      EXPECT_EQ(gamedata::WriteGame(path_, SavedGame, Edits(SavedGame)), WriteResult::Ok);
      EXPECT_FALSE(std::filesystem::exists(journalPath));
      continue;
    }
    EXPECT_EQ(found, gamedata::JournalState::Refused);
    EXPECT_EQ(journal.Refusal, gamedata::JournalRefusal::NotAJournal);
    EXPECT_EQ(gamedata::WriteGame(path_, SavedGame, Edits(SavedGame)), WriteResult::JournalBlocked);
    EXPECT_EQ(fixtures::ReadFileBytes(path_), built_.bytes);
    EXPECT_EQ(std::filesystem::file_size(journalPath), plantedSize);
    if (plantedSize < 64) {
      EXPECT_EQ(fixtures::ReadFileBytes(journalPath), planted);
    }
    // Without a journal the save goes ahead and still leaves the file alone.
    gamedata::WriteOptions without;
    without.Journal = false;
    EXPECT_EQ(gamedata::WriteGame(path_, SavedGame, Edits(SavedGame), without), WriteResult::Ok);
    EXPECT_EQ(std::filesystem::file_size(journalPath), plantedSize);
  }
}

// Between finding a journal and putting its bytes back, the game was
// replaced by a copy with the very same bytes: another file, which the
// journal was not checked against, so nothing is written into it.
TEST_F(SaveSafetyTest, AJournalsGameReplacedByAnEqualCopyIsNotRestored) {
  const auto patch = gamedata::BuildPatch(SavedGame, Edits(SavedGame), built_.bytes.size());
  ASSERT_EQ(gamedata::WriteJournal(path_, patch, built_.bytes, gamedata::ContentsDigest(built_.bytes)), 0);
  const fixtures::Bytes patched = Patched();
  fixtures::WriteFileBytes(path_, patched);
  gamedata::TJournal journal;
  ASSERT_EQ(gamedata::FindJournal(path_, &journal), gamedata::JournalState::Pending);

  const std::string copy = path_ + ".copy";
  fixtures::WriteFileBytes(copy, patched);
  std::filesystem::rename(copy, path_);
  EXPECT_EQ(gamedata::RestoreJournal(path_, journal), gamedata::RestoreResult::GameChanged);
  EXPECT_EQ(fixtures::ReadFileBytes(path_), patched);
  EXPECT_TRUE(std::filesystem::exists(gamedata::JournalPath(path_)));
}

// The journal of a save killed partway, crafted to reach past the game's
// end: refused as damaged, never copied out of bounds.
TEST_F(SaveSafetyTest, AJournalRangePastTheGamesEndIsRefused) {
  const fixtures::Bytes& game = built_.bytes;
  // Its last two bytes put back would give the contents of the digest; the
  // six after them lie beyond the file.
  fixtures::Bytes before = game;
  before[before.size() - 2] ^= 0x11;
  before[before.size() - 1] ^= 0x22;
  const std::vector<std::uint8_t> range = {before[before.size() - 2], before[before.size() - 1], 1, 2, 3, 4, 5, 6};
  std::vector<std::uint8_t> out = {'V', 'A', 'R', 'N', 'O', 'K', 'J', '1'};
  const auto put64 = [&out](std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  put64(game.size());
  put64(gamedata::ContentsDigest(before));
  put64(1);
  put64(game.size() - 2);
  put64(range.size());
  out.insert(out.end(), range.begin(), range.end());
  put64(gamedata::ContentsDigest(out));
  fixtures::WriteFileBytes(gamedata::JournalPath(path_), out);
  ASSERT_EQ(::chmod(gamedata::JournalPath(path_).c_str(), 0600), 0);

  gamedata::TJournal journal;
  EXPECT_EQ(gamedata::FindJournal(path_, &journal), gamedata::JournalState::Stale);
  EXPECT_EQ(fixtures::ReadFileBytes(path_), game);
}

// What a write puts into the file: every byte where it differs, in at most
// as many ranges as a journal holds, scattered changes kept apart where the
// widest gaps lie.
TEST_F(SaveSafetyTest, TheRangesOfAWriteCoverEveryDifferenceInFewRanges) {
  fixtures::Bytes from(100000);
  for (std::size_t i = 0; i < from.size(); ++i) from[i] = static_cast<std::uint8_t>(i * 7);
  struct Case {
    const char* what;
    std::vector<std::size_t> changed;
    std::size_t ranges;
  };
  std::vector<std::size_t> scattered;
  for (std::size_t i = 0; i < 300; ++i) scattered.push_back(i * (from.size() / 300) + i % 7);
  const Case cases[] = {
      {"nothing", {}, 0},
      {"one byte", {500}, 1},
      {"two bytes closer than a range costs", {500, 510}, 1},
      {"two bytes far apart", {500, 5000}, 2},
      {"the first and the last byte", {0, from.size() - 1}, 2},
      {"hundreds of bytes all over the file", scattered, gamedata::kMaxWriteRanges},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixtures::Bytes to = from;
    for (std::size_t i : c.changed) to[i] ^= 0xA5;
    const std::vector<gamedata::TPatch> ranges = gamedata::DiffRanges(from, to);
    EXPECT_EQ(ranges.size(), c.ranges);
    fixtures::Bytes patched = from;
    ASSERT_TRUE(gamedata::ApplyPatch(ranges, patched));
    EXPECT_EQ(patched, to);
  }
}

TEST_F(SaveSafetyTest, TheBackupIsReplacedWholeOrNotAtAll) {
  const std::string bak = gamedata::BackupPath(path_);
  EXPECT_EQ(bak, path_ + ".bak");
  const fixtures::Bytes older = {1, 2, 3};
  fixtures::WriteFileBytes(bak, older);
  const auto steps = StepsOf([&] { ASSERT_EQ(gamedata::KeepBackup(path_), 0); });
  const std::size_t placed = test::IndexOf(steps, sys::FaultOp::Rename, bak);
  // The directory is flushed after the rename: a backup in place whose
  // entry may not be on the disk is still reported.
  ASSERT_EQ(test::IndexOf(steps, sys::FaultOp::Flush, dir_.Path(), placed), steps.size() - 1);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(testing::Message() << OpName(steps[i].op) << " #" << steps[i].nth);
    fixtures::WriteFileBytes(bak, older);
    sys::ClearFaults();
    sys::InjectFault(steps[i].op, steps[i].nth, sys::ioWriteError);
    EXPECT_NE(gamedata::KeepBackup(path_), 0);
    sys::ClearFaults();
    EXPECT_EQ(fixtures::ReadFileBytes(bak), i <= placed ? older : built_.bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 2);  // no temporary left
  }
  ASSERT_EQ(gamedata::KeepBackup(path_), 0);
  EXPECT_EQ(fixtures::ReadFileBytes(bak), built_.bytes);
}

TEST_F(SaveSafetyTest, TheBackupNeedsNoWriteAccessAndRefusesAFileTooLargeToHold) {
  ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
  ASSERT_EQ(gamedata::KeepBackup(path_), 0);
  EXPECT_EQ(fixtures::ReadFileBytes(gamedata::BackupPath(path_)), built_.bytes);
  // Sparse: the size alone refuses it, nothing of it is read.
  const std::string big = dir_ / "BIG.SAV";
  fixtures::WriteFileBytes(big, built_.bytes);
  std::filesystem::resize_file(big, gamedata::kMaxHeldFileSize + 1);
  sys::ClearFaults();
  EXPECT_EQ(gamedata::KeepBackup(big), sys::ioNotEnoughMemory);
  EXPECT_EQ(sys::FaultCalls(sys::FaultOp::Read), 0);
  EXPECT_FALSE(std::filesystem::exists(gamedata::BackupPath(big)));
}

// Every new file holding the game's bytes takes the game's permission bits;
// the journal and every temporary file are private.
TEST_F(SaveSafetyTest, NewFilesTakeTheGamesBitsAndTheJournalIsPrivate) {
  for (const unsigned mode : {0600u, 0640u, 0664u}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(::chmod(path_.c_str(), mode), 0);
    ASSERT_EQ(gamedata::ReadGame(path_, SavedGame).Status, gamedata::LoadStatus::Ok);
    std::filesystem::remove(gamedata::BackupPath(path_));
    std::filesystem::remove(path_ + ".save");
    ASSERT_EQ(gamedata::KeepBackup(path_), 0);
    std::string where;
    ASSERT_EQ(gamedata::WriteRescueCopy(path_, SavedGame, Edits(SavedGame), &where), 0);
    for (const std::string& copy : {gamedata::BackupPath(path_), where}) {
      struct stat st {};
      ASSERT_EQ(::stat(copy.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, mode) << copy;
    }
  }
  // A save stopped at the journal's rename leaves its temporary file, and
  // one stopped at the game's first write the journal: both 0600.
  ASSERT_EQ(::chmod(path_.c_str(), 0666), 0);
  for (const sys::FaultOp op : {sys::FaultOp::Rename, sys::FaultOp::Write}) {
    SCOPED_TRACE(OpName(op));
    EXPECT_EXIT(
        {
          sys::InjectFault(op, 1, sys::kKillProcess);
          gamedata::WriteGame(path_, SavedGame, Edits(SavedGame));
          std::_Exit(0);
        },
        testing::KilledBySignal(SIGKILL), "");
    int found = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_.Path())) {
      const std::string name = e.path().filename().string();
      if (!name.starts_with(".")) continue;
      ++found;
      struct stat st {};
      ASSERT_EQ(::stat(e.path().c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0600u) << name;
      std::filesystem::remove(e.path());
    }
    EXPECT_EQ(found, 1);
  }
}

TEST_F(SaveSafetyTest, TheRescueCopyNeverReplacesAFile) {
  const fixtures::Bytes patched = Patched();
  const fixtures::Bytes mine = {'k', 'e', 'e', 'p'};
  fixtures::WriteFileBytes(path_ + ".save", mine);
  std::string where;
  ASSERT_EQ(gamedata::WriteRescueCopy(path_, SavedGame, Edits(SavedGame), &where), 0);
  EXPECT_EQ(where, path_ + ".save.1");
  EXPECT_EQ(fixtures::ReadFileBytes(where), patched);
  ASSERT_EQ(gamedata::WriteRescueCopy(path_, SavedGame, Edits(SavedGame), &where), 0);
  EXPECT_EQ(where, path_ + ".save.2");
  EXPECT_EQ(fixtures::ReadFileBytes(path_ + ".save"), mine);
  EXPECT_EQ(fixtures::ReadFileBytes(path_), built_.bytes);
  // A symbolic link by the name is not followed.
  std::filesystem::create_symlink(dir_ / "elsewhere", path_ + ".save.3");
  ASSERT_EQ(gamedata::WriteRescueCopy(path_, SavedGame, Edits(SavedGame), &where), 0);
  EXPECT_EQ(where, path_ + ".save.4");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "elsewhere"));
}

// Anyone who may write in the directory can take every numbered name ahead
// (files, links); then the copy goes under a name with a random part, and
// the planted names stay as they were.
TEST_F(SaveSafetyTest, WithEveryNumberedNamePlantedTheRescueCopyTakesANameNobodyGuessed) {
  fixtures::WriteFileBytes(path_ + ".save", {'k', 'e', 'e', 'p'});
  for (int n = 1; n < 1000; ++n) {
    const std::string name = path_ + ".save." + std::to_string(n);
    if (n % 2 == 0) {
      std::filesystem::create_symlink(dir_ / "elsewhere", name);
    } else {
      fixtures::WriteFileBytes(name, {'k'});
    }
  }
  std::string first, second;
  ASSERT_EQ(gamedata::WriteRescueCopy(path_, SavedGame, Edits(SavedGame), &first), 0);
  ASSERT_EQ(gamedata::WriteRescueCopy(path_, SavedGame, Edits(SavedGame), &second), 0);
  for (const std::string& where : {first, second}) {
    ASSERT_TRUE(where.starts_with(path_ + ".save-")) << where;
    const std::string random = where.substr(path_.size() + 6);
    EXPECT_EQ(random.size(), 16u);
    EXPECT_EQ(random.find_first_not_of("0123456789abcdef"), std::string::npos) << random;
    EXPECT_EQ(fixtures::ReadFileBytes(where), Patched());
  }
  EXPECT_NE(first, second);
  EXPECT_EQ(fixtures::ReadFileBytes(path_ + ".save"), (fixtures::Bytes{'k', 'e', 'e', 'p'}));
  EXPECT_EQ(fixtures::ReadFileBytes(path_ + ".save.999"), fixtures::Bytes{'k'});
  EXPECT_FALSE(std::filesystem::exists(dir_ / "elsewhere"));
}

// A rescue copy holds the only copy of the edits: once it is in place it is
// kept, also when its directory could not be flushed (that is reported).
TEST_F(SaveSafetyTest, ARescueCopyInPlaceIsKeptWhenOnlyItsDirectoryFlushFails) {
  const fixtures::Bytes patched = Patched();
  const std::string copy = path_ + ".save";
  const auto steps = StepsOf([&] {
    std::string where;
    ASSERT_EQ(gamedata::WriteRescueCopy(path_, SavedGame, Edits(SavedGame), &where), 0);
  });
  const std::size_t placed = test::IndexOf(steps, sys::FaultOp::Rename, copy);
  ASSERT_EQ(placed + 2, steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(testing::Message() << OpName(steps[i].op) << " #" << steps[i].nth);
    std::filesystem::remove(copy);
    sys::ClearFaults();
    sys::InjectFault(steps[i].op, steps[i].nth, sys::ioWriteError);
    std::string where;
    EXPECT_NE(gamedata::WriteRescueCopy(path_, SavedGame, Edits(SavedGame), &where), 0);
    sys::ClearFaults();
    if (i > placed) {
      EXPECT_EQ(where, copy);
      EXPECT_EQ(fixtures::ReadFileBytes(copy), patched);
    } else {
      EXPECT_EQ(where, "");
      EXPECT_FALSE(std::filesystem::exists(copy));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), i > placed ? 2 : 1);
  }
}

}  // namespace
}  // namespace gamedatatest
