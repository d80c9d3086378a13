/*
 * Saves an edited game back into its own file and checks the result byte by byte. Load puts a
 * built file on disk, reads it into the global SavedGame and returns its path; EditAll then
 * changes that image and returns the game-wide values, which WriteGame takes separately. After a
 * successful write the tests expect the edits in the file and the recorded values brought up to
 * date; after a failed one the edits stay and the recorded values are those loaded.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "GameSpecs.h"
#include "ScratchDir.h"
#include "gamedata/Journal.h"
#include "gamedata/ReadGame.h"
#include "gamedata/WriteGame.h"
#include "platform/system/File.h"

namespace gamedatatest {
namespace {

using gamedata::SavedGame;
using gamedata::WriteResult;

// Reads in the host's byte order, through memcpy because pos need not be aligned for an int32. The
// caller keeps pos + 4 within b.
std::int32_t I32At(const fixtures::Bytes& b, std::uint64_t pos) {
  std::int32_t v;
  std::memcpy(&v, &b[pos], 4);
  return v;
}

// Edits every value a save writes, in the image and in the controls.
gamedata::GameWideValues EditAll(gamedata::TSavedGame& g) {
  g.UnitTable[0].Morale = 33;
  gamedata::SetUnitName(g.UnitTable[3], "Renamed");
  g.UnitTable[199].Column = 4242;  // an empty slot, rewritten in place
  g.CharacterBlock[64] = 1;
  gamedata::StrToNameField("Hildr", g.CharacterBlock.data(), 29);
  g.ResearchFunding[0] = 999;
  g.ResearchFunding[39] = 123;
  // Title, turn, gold and difficulty travel in this struct and are not set in the image here, so
  // the tests can see that WriteGame itself updates the image, and only on success.
  gamedata::GameWideValues v;
  v.Title = "New";
  v.Turn = 11;
  v.GoldP1 = 99999;
  v.GoldP2 = 0;
  v.DifficultyLevel = 0;
  v.DifficultyGold = 2;
  return v;
}

class WriteGameTest : public CleanState {
 protected:
  std::string Load(const fixtures::BuiltGame& built) {
    const std::string path = dir_.Put("GAME2.SAV", built.bytes);
    EXPECT_EQ(gamedata::ReadGame(path, SavedGame).Status, gamedata::LoadStatus::Ok);
    return path;
  }
};

TEST_F(WriteGameTest, PatchesOnlyTheWrittenRangesAndKeepsTheSize) {
  struct Shape {
    const char* name;
    bool campaign;
    std::uint16_t dim1, dim2, aux;
    std::int64_t delta;
  };
  const Shape shapes[] = {
      {"campaign", true, 6, 5, 3, 0},       {"scenario", false, 6, 5, 3, 0},
      {"no map cells", true, 0, 3, 0, 0},   {"large map", false, 150, 120, 500, 0},
      {"shorter campaign", true, 6, 5, 3, -300}, {"426 short scenario", false, 6, 5, 3, -426},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    fixtures::GameSpec spec = SmallGame(shape.campaign);
    spec.mapDim1 = shape.dim1;
    spec.mapDim2 = shape.dim2;
    spec.auxCount = shape.aux;
    spec.lengthDelta = shape.delta;
    const fixtures::BuiltGame built = fixtures::BuildGame(spec);
    const std::string path = Load(built);
    const gamedata::GameWideValues values = EditAll(SavedGame);
    ASSERT_EQ(gamedata::WriteGame(path, SavedGame, values), WriteResult::Ok);

    const fixtures::Bytes after = fixtures::ReadFileBytes(path);
    ASSERT_EQ(after.size(), built.bytes.size());
    // built.writable holds the ranges a save may touch. A byte that differs elsewhere would be
    // listed here, so the list must be empty.
    EXPECT_EQ(fixtures::DiffsOutside(built.bytes, after, built.writable), std::vector<std::uint64_t>{});

    // The title padded with NULs over the whole field.
    EXPECT_EQ(std::string(after.begin(), after.begin() + 29), std::string("New") + std::string(26, '\0'));
    EXPECT_EQ(after[built.at.turnBlockPos], 11);
    EXPECT_EQ(I32At(after, built.at.goldBlockPos), 99999);
    EXPECT_EQ(I32At(after, built.at.goldBlockPos + 4), 0);
    const std::uint64_t cb = built.at.characterBlockPos;
    EXPECT_EQ(after[cb + 64], 1);
    EXPECT_EQ(gamedata::NameFieldToStr(&after[cb], 30), "Hildr");
    // Funding is located from the end of the file, so the same sum holds for the shortened shapes.
    // Entries are 4 bytes each: entry 39 lies 39 * 4 = 156 bytes after entry 0.
    const std::uint64_t funding = after.size() - 810;
    EXPECT_EQ(I32At(after, funding), 999);
    EXPECT_EQ(I32At(after, funding + 156), 123);
    // Records are 77 bytes, so unit 3 starts 231 bytes into the table. The name field begins at
    // byte 19 and is 32 bytes wide, ending just before the morale byte at 19 + 32 = 51.
    const std::uint64_t unit3 = built.at.unitTablePos + 3 * 77;
    EXPECT_EQ(gamedata::NameFieldToStr(&after[unit3 + 19], 32), "Renamed");
    EXPECT_EQ(after[built.at.unitTablePos + 51], 33);
    if (shape.campaign) {
      EXPECT_EQ(after[cb + 733], 0);
      EXPECT_EQ(after[cb + 738], 2);
    } else {
      // Outside a campaign both difficulty bytes must keep their old content, although the values
      // passed in carry 0 and 2.
      EXPECT_EQ(after[cb + 733], built.bytes[cb + 733]);
      EXPECT_EQ(after[cb + 738], built.bytes[cb + 738]);
    }

    // The image records what was written.
    EXPECT_EQ(SavedGame.GameTitle, "New");
    EXPECT_EQ(SavedGame.CurrentTurn, 11);
    EXPECT_EQ(SavedGame.GoldP1, 99999);
    EXPECT_EQ(SavedGame.DifficultyGold, shape.campaign ? 2 : spec.difficultyGold);
    EXPECT_EQ(0, std::memcmp(SavedGame.UnitTable.data(), SavedGame.UnitTableCopy.data(),
                             gamedata::kUnitTableSize));
  }
}

// A title is cut to 28 characters so that its 29-byte field ends in a NUL, and turn 0 is saved as
// 1. Turn 300 (0x12C) leaves 300 & 0xFF = 44 in the byte at turnBlockPos, while the image keeps
// the full 300.
TEST_F(WriteGameTest, TitleTurnAndFieldLimits) {
  struct Case {
    std::string title;
    std::uint16_t turn;
    std::string field;  // the 29 title bytes expected
    std::uint8_t turnByte;
  };
  const Case cases[] = {
      {"", 0, std::string(29, '\0'), 1},
      {std::string(28, 'T'), 1, std::string(28, 'T') + '\0', 1},
      {std::string(35, 'L'), 300, std::string(28, 'L') + '\0', 300 & 0xFF},
  };
  const fixtures::BuiltGame built = fixtures::BuildGame(SmallGame());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string path = Load(built);
    gamedata::GameWideValues v;
    v.Title = c.title;
    v.Turn = c.turn;
    ASSERT_EQ(gamedata::WriteGame(path, SavedGame, v), WriteResult::Ok);
    const fixtures::Bytes after = fixtures::ReadFileBytes(path);
    EXPECT_EQ(std::string(after.begin(), after.begin() + 29), c.field);
    EXPECT_EQ(after[built.at.turnBlockPos], c.turnByte);
    EXPECT_EQ(SavedGame.CurrentTurn, c.turn == 0 ? 1 : c.turn);
    EXPECT_EQ(SavedGame.GameTitle, c.title.substr(0, 28));
  }
}

TEST_F(WriteGameTest, AFileWhoseSizeChangedSinceItWasReadIsRefused) {
  for (std::int64_t change : {-1, -900, 1}) {
    SCOPED_TRACE(change);
    const fixtures::BuiltGame built = fixtures::BuildGame(SmallGame());
    const std::string path = Load(built);
    const fixtures::Bytes changed = [&] {
      fixtures::Bytes b = built.bytes;
      b.resize(static_cast<std::size_t>(static_cast<std::int64_t>(b.size()) + change), 0x77);
      return b;
    }();
    // Replaced after Load, so the image still describes a file of the earlier length. The refusal
    // must leave these new bytes untouched.
    fixtures::WriteFileBytes(path, changed);
    EXPECT_EQ(gamedata::WriteGame(path, SavedGame, EditAll(SavedGame)), WriteResult::FileChanged);
    EXPECT_EQ(fixtures::ReadFileBytes(path), changed);
  }
}

// Records the calls of one successful save, then repeats the save once per recorded call with that
// call made to fail. The position of the failing call decides the result: OpenFailed for the
// first, JournalFailed from the journal's temporary file to its directory flush, Ok from the
// journal's removal on.
TEST_F(WriteGameTest, AFailingStepIsReportedAndTheImageKeepsItsEdits) {
  const fixtures::BuiltGame built = fixtures::BuildGame(SmallGame());
  const std::string path = Load(built);
  const gamedata::TSavedGame loaded = SavedGame;
  fixtures::Bytes patched;
  const auto steps = StepsOf([&] {
    // A copy takes the edits and the recorded values, so SavedGame stays as loaded. The file
    // itself is changed, which is why each pass below puts it back first.
    gamedata::TSavedGame scratch = loaded;
    ASSERT_EQ(gamedata::WriteGame(path, scratch, EditAll(scratch)), WriteResult::Ok);
    patched = fixtures::ReadFileBytes(path);
  });
  // The order the outcomes rely on: the game opened first; the journal
  // written whole (a temporary file renamed onto its name, its directory
  // flushed) before the first write to the game; the game flushed before
  // the journal is removed.
  const std::string journalPath = gamedata::JournalPath(path);
  const std::size_t journalStart = test::IndexOf(steps, sys::FaultOp::Open, ".tmp");
  const std::size_t journalPlaced = test::IndexOf(steps, sys::FaultOp::Rename, journalPath);
  // The search starts at the rename, so an earlier flush of the directory is not mistaken for the
  // one that follows it.
  const std::size_t journalDone = test::IndexOf(steps, sys::FaultOp::Flush, dir_.Path(), journalPlaced);
  const std::size_t firstWrite = test::IndexOf(steps, sys::FaultOp::Write, path);
  const std::size_t gameFlushed = test::IndexOf(steps, sys::FaultOp::Flush, path);
  const std::size_t removed = test::IndexOf(steps, sys::FaultOp::Remove, journalPath);
  ASSERT_EQ(steps[0].op, sys::FaultOp::Open);
  ASSERT_EQ(steps[0].path, path);
  ASSERT_LT(journalStart, journalPlaced);
  ASSERT_LT(journalDone, firstWrite);
  ASSERT_LT(firstWrite, gameFlushed);
  ASSERT_LT(gameFlushed, removed);
  ASSERT_LT(removed, steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const FaultStep& step = steps[i];
    SCOPED_TRACE(testing::Message() << OpName(step.op) << " #" << step.nth << " " << step.path);
    fixtures::WriteFileBytes(path, built.bytes);
    // The previous pass may have left its journal here.
    std::filesystem::remove(gamedata::JournalPath(path));
    SavedGame = loaded;
    const gamedata::GameWideValues values = EditAll(SavedGame);
    // Taken between the edits and the write, to show later that a failed save did not alter the
    // unit table.
    const gamedata::TSavedGame edited = SavedGame;
    sys::ClearFaults();
    // The operation and its count pick out the recorded call, so the save must repeat the same
    // calls up to it; hence the identical file, image and edits.
    sys::InjectFault(step.op, step.nth, sys::ioWriteError);
    const WriteResult r = gamedata::WriteGame(path, SavedGame, values);
    // Disarmed before the checks, so that no injected failure reaches FindJournal or
    // RestoreJournal.
    sys::ClearFaults();
    const fixtures::Bytes after = fixtures::ReadFileBytes(path);
    if (i == 0) {
      EXPECT_EQ(r, WriteResult::OpenFailed);
    }
    if (i >= journalStart && i <= journalDone) {
      EXPECT_EQ(r, WriteResult::JournalFailed);
    }
    // Only the removal of the finished journal may fail: the game is written.
    EXPECT_EQ(r == WriteResult::Ok, i >= removed);
    if (r == WriteResult::Ok) {
      EXPECT_EQ(after, patched);
      continue;
    }
    EXPECT_EQ(after.size(), built.bytes.size());
    EXPECT_EQ(fixtures::DiffsOutside(built.bytes, after, built.writable), std::vector<std::uint64_t>{});
    // Noted before RestoreJournal runs below, since JournalKept is judged by what the save itself
    // left.
    const bool journalLeft = std::filesystem::exists(gamedata::JournalPath(path));
    gamedata::TJournal journal;
    // A write that fails before changing a byte leaves the file equal to built.bytes, and then no
    // particular state is demanded of the journal.
    const gamedata::JournalState state = gamedata::FindJournal(path, &journal);
    if (r == WriteResult::JournalFailed || r == WriteResult::OpenFailed) {
      // Nothing written, and no journal left to offer.
      EXPECT_EQ(after, built.bytes);
      EXPECT_NE(state, gamedata::JournalState::Pending);
    } else if (after != built.bytes) {
      // Patched in part: the journal gives the old bytes back exactly.
      ASSERT_EQ(state, gamedata::JournalState::Pending);
      ASSERT_EQ(gamedata::RestoreJournal(path, journal), gamedata::RestoreResult::Restored);
      EXPECT_EQ(fixtures::ReadFileBytes(path), built.bytes);
    }
    // Still changed: the recorded values and the copy are those of the load.
    EXPECT_EQ(SavedGame.GameTitle, loaded.GameTitle);
    EXPECT_EQ(SavedGame.CurrentTurn, loaded.CurrentTurn);
    EXPECT_EQ(SavedGame.GoldP1, loaded.GoldP1);
    EXPECT_EQ(SavedGame.DifficultyGold, loaded.DifficultyGold);
    // The file is known as it is now, this save's own bytes in part, so the
    // next save does not take them for another writer's; the journal that
    // puts back the bytes before this save is kept until a save completes.
    EXPECT_EQ(SavedGame.File.Bytes, after);
    EXPECT_EQ(SavedGame.JournalKept, r == WriteResult::WriteFailed && journalLeft
                                         ? gamedata::KeptJournal::UntilSaved
                                         : gamedata::KeptJournal::None);
    EXPECT_EQ(0, std::memcmp(SavedGame.UnitTableCopy.data(), loaded.UnitTableCopy.data(),
                             gamedata::kUnitTableSize));
    EXPECT_EQ(0, std::memcmp(SavedGame.UnitTable.data(), edited.UnitTable.data(),
                             gamedata::kUnitTableSize));
  }
}

TEST_F(WriteGameTest, AFileThatCannotBeOpenedForUpdateIsRefused) {
  const std::string path = Load(fixtures::BuildGame(SmallGame()));
  std::filesystem::remove(path);
  // The image is still loaded but its file is gone: opening for update must fail and not create a
  // new one.
  EXPECT_EQ(gamedata::WriteGame(path, SavedGame, EditAll(SavedGame)), WriteResult::OpenFailed);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace gamedatatest
