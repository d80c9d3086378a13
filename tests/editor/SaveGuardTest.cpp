// Save against a file that changed on disk since it was read, the backup of
// the game as opened, a write of this program's own that failed, and the
// save question for a long path.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "EditorFixture.h"
#include "app/SaveCommands.h"
#include "controls/LongInputLine.h"
#include "controls/WordInputLine.h"
#include "editor/UnitFields.h"
#include "gamedata/Backup.h"
#include "gamedata/Journal.h"
#include "platform/screen/KeyCodes.h"
#include "platform/system/File.h"

namespace editortest {
namespace {

using screen::kbEnter;

class SaveGuardTest : public EditorTest {
 protected:
  void EditMorale(const char* text) {
    dialog().MoraleLine->data = text;
    editor::CommitEditorFields();
  }
  std::uint64_t MoraleByte() const { return built_.at.unitTablePos + 51; }
  // Save, then the keys that answer the boxes that follow; the text of the
  // second box (the first after the save question) in *shown.
  void Save(std::vector<std::uint16_t> answers, std::string* shown = nullptr) {
    ui().Then([] { app::SaveGame(); }).Key(kbEnter);
    for (std::size_t i = 0; i < answers.size(); ++i) {
      if (i == 0 && shown != nullptr) ui().Then([this, shown] { *shown = test::BoxLines(ui()); });
      ui().Key(answers[i]);
    }
    ui().Run();
  }
  // Reads the file again and opens a new editor on it, as Open does.
  void Reopen() {
    Close();
    ASSERT_EQ(gamedata::ReadGame(path_, gamedata::SavedGame).Status, gamedata::LoadStatus::Ok);
    ui_ = std::make_unique<test::UiHarness>(80, 25);
    ui_->App();
    editor::OpenGameDialog();
    dialog_ = editor::Editor();
    common::GameModified = false;
  }
};

// Yes to overwriting what the game saved meanwhile keeps that version, then
// makes the file exactly the game this program holds (the bytes as read or
// last written, with the edits), in the same file and at the same size.
TEST_F(SaveGuardTest, AFileRewrittenSinceItWasReadIsKeptThenOverwrittenOnYes) {
  struct Case {
    const char* what;
    bool savedBefore;  // a save of this opening came first
    const char* keptAs;
  } const cases[] = {
      {"at the first save of an opening", false, ".bak"},
      {"at a later save", true, ".bak.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    if (c.savedBefore) {
      EditMorale("32");
      Save({});
    }
    const fixtures::Bytes ours = fixtures::ReadFileBytes(path_);
    EditMorale("33");
    // The game saved meanwhile: newer gold and a newer map cell.
    fixtures::Bytes newer = ours;
    newer[built_.at.goldBlockPos] ^= 0x55;
    newer[100] ^= 0x0F;
    fixtures::WriteFileBytes(path_, newer);
    struct stat before {};
    ASSERT_EQ(::stat(path_.c_str(), &before), 0);

    std::string shown;
    Save({kbEnter}, &shown);  // Cancel has the focus
    EXPECT_TRUE(test::RowsRead(shown, path_ + " was changed since it was read. Overwrite it?"));
    EXPECT_EQ(fixtures::ReadFileBytes(path_), newer);
    EXPECT_TRUE(app::GameIsModified());

    Save({'y'});
    EXPECT_FALSE(common::GameModified);
    EXPECT_EQ(fixtures::ReadFileBytes(path_ + c.keptAs), newer);
    EXPECT_EQ(fixtures::ReadFileBytes(gamedata::BackupPath(path_)), c.savedBefore ? built_.bytes : newer);
    // No byte of the newer version is left: ours with the edits.
    const fixtures::Bytes written = fixtures::ReadFileBytes(path_);
    EXPECT_EQ(written, gamedata::SavedGame.File.Bytes);
    EXPECT_EQ(fixtures::DiffsOutside(ours, written, built_.writable), std::vector<std::uint64_t>{});
    EXPECT_EQ(written[100], ours[100]);
    EXPECT_EQ(written[built_.at.goldBlockPos], ours[built_.at.goldBlockPos]);
    EXPECT_EQ(written[MoraleByte()], 33);
    struct stat after {};
    ASSERT_EQ(::stat(path_.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    Close();
    std::filesystem::remove(path_ + ".bak");
    std::filesystem::remove(path_ + ".bak.1");
  }
}

// A write of this program that failed partway leaves the file holding some
// of its bytes: the next save knows them as its own (no question of another
// writer), and the journal made before the first attempt keeps putting back
// the game as it was, until a save completes.
TEST_F(SaveGuardTest, AFailedWriteIsKnownAsOwnAndItsJournalKeptUntilASaveCompletes) {
  Open();
  EditMorale("33");
  dialog().GoldLine1->data = "9999";
  // The backup's write, the journal's, then the game's ranges in file order
  // (the title's padding, the unit's morale, the gold): the gold's fails.
  sys::ClearFaults();
  sys::InjectFault(sys::FaultOp::Write, 5, sys::ioWriteError);
  std::string shown;
  Save({kbEnter}, &shown);
  sys::ClearFaults();
  ASSERT_TRUE(test::RowsRead(shown, "Error writing file."));
  const fixtures::Bytes half = fixtures::ReadFileBytes(path_);
  ASSERT_NE(half, built_.bytes);
  ASSERT_EQ(half[MoraleByte()], 33);

  // A new edit, and failing again after its range: the journal's write, then
  // every range of the first attempt again (a failed write is not trusted
  // to be on the disk) with the turn's among them, the gold's failing. The
  // journal, now covering the turn too, still gives back the game as it was
  // before the first attempt.
  dialog().TurnLine->data = "12";
  sys::InjectFault(sys::FaultOp::Write, 5, sys::ioWriteError);
  Save({kbEnter}, &shown);
  sys::ClearFaults();
  EXPECT_TRUE(test::RowsRead(shown, "Error writing file."));
  gamedata::TJournal journal;
  ASSERT_EQ(gamedata::FindJournal(path_, &journal), gamedata::JournalState::Pending);
  fixtures::Bytes putBack = fixtures::ReadFileBytes(path_);
  for (const gamedata::TPatch& range : journal.Ranges)
    std::copy(range.Bytes.begin(), range.Bytes.end(), putBack.begin() + static_cast<std::ptrdiff_t>(range.Pos));
  EXPECT_EQ(putBack, built_.bytes);
  EXPECT_EQ(fixtures::ReadFileBytes(path_)[built_.at.turnBlockPos], 12);

  // No question: the save completes and the journal goes.
  Save({});
  EXPECT_FALSE(common::GameModified);
  const fixtures::Bytes written = fixtures::ReadFileBytes(path_);
  EXPECT_EQ(written[MoraleByte()], 33);
  EXPECT_EQ(gamedata::SavedGame.GoldP1, 9999);
  EXPECT_FALSE(std::filesystem::exists(gamedata::JournalPath(path_)));
  EXPECT_EQ(fixtures::ReadFileBytes(gamedata::BackupPath(path_)), built_.bytes);
}

// The flush of the game failing, the bytes may never reach the disk though
// the file reads back as written: the next save writes them again.
TEST_F(SaveGuardTest, AWriteWhoseFlushFailedIsWrittenAgain) {
  Open();
  EditMorale("33");
  // The backup and its directory, the journal and its directory, the game.
  sys::ClearFaults();
  sys::InjectFault(sys::FaultOp::Flush, 5, sys::ioWriteError);
  std::string shown;
  Save({kbEnter}, &shown);
  ASSERT_TRUE(test::RowsRead(shown, "Error writing file."));
  ASSERT_EQ(fixtures::ReadFileBytes(path_)[MoraleByte()], 33);
  sys::ClearFaults();
  Save({});
  EXPECT_FALSE(common::GameModified);
  // The journal's write and at least the morale's.
  EXPECT_GE(sys::FaultCalls(sys::FaultOp::Write), 2);
  EXPECT_FALSE(std::filesystem::exists(gamedata::JournalPath(path_)));
}

TEST_F(SaveGuardTest, AFileReplacedByAnotherLayoutIsNeverWritten) {
  Open();
  EditMorale("33");
  // Same size, another map and auxiliary count (10 map cells of 21 bytes
  // fewer, 7 auxiliary records of 30 more): the unit table lies elsewhere.
  fixtures::GameSpec other = FixtureGame();
  other.mapDim1 = 4;
  other.mapDim2 = 5;
  other.auxCount = 10;
  const fixtures::Bytes replacement = fixtures::BuildGame(other).bytes;
  ASSERT_EQ(replacement.size(), built_.bytes.size());
  fixtures::WriteFileBytes(path_, replacement);

  std::string shown;
  Save({kbEnter}, &shown);
  EXPECT_TRUE(test::RowsRead(shown, "Not saved: " + path_ + " was changed or replaced since it was read."));
  EXPECT_EQ(fixtures::ReadFileBytes(path_), replacement);
  EXPECT_FALSE(std::filesystem::exists(gamedata::BackupPath(path_)));
  EXPECT_TRUE(app::GameIsModified());
  EXPECT_EQ(dialog().MoraleLine->data, "33");
  EXPECT_EQ(Record(0).Morale, 33);
  // Leaving asks, and Yes does not let the program end on a refused write.
  bool leave = true;
  ui().Then([&] { leave = app::AskSaveChanges(); }).Key('y').Key(kbEnter);
  ui().Run();
  EXPECT_FALSE(leave);
  EXPECT_EQ(fixtures::ReadFileBytes(path_), replacement);
}

TEST_F(SaveGuardTest, TheBackupIsTheGameAsOpened) {
  Open();
  const std::string bak = gamedata::BackupPath(path_);
  EditMorale("33");
  Save({});
  EditMorale("34");
  Save({});
  EXPECT_EQ(fixtures::ReadFileBytes(bak), built_.bytes);
  const fixtures::Bytes secondOpening = fixtures::ReadFileBytes(path_);

  Reopen();
  EditMorale("35");
  Save({});
  EXPECT_EQ(fixtures::ReadFileBytes(bak), secondOpening);
  EXPECT_EQ(fixtures::ReadFileBytes(path_)[MoraleByte()], 35);
}

TEST_F(SaveGuardTest, AFailedBackupAsksAndCancelWritesNothing) {
  Open();
  const std::string bak = gamedata::BackupPath(path_);
  const fixtures::Bytes older = {'o', 'l', 'd'};
  fixtures::WriteFileBytes(bak, older);
  EditMorale("33");
  sys::ClearFaults();
  sys::InjectFault(sys::FaultOp::Write, 1, sys::ioWriteError);  // the backup's copy
  std::string shown;
  Save({kbEnter}, &shown);  // Cancel has the focus
  sys::ClearFaults();
  EXPECT_TRUE(test::RowsRead(shown, "Cannot write the backup " + bak + ". Save without it?"));
  EXPECT_EQ(fixtures::ReadFileBytes(bak), older);
  EXPECT_EQ(fixtures::ReadFileBytes(path_), built_.bytes);
  EXPECT_TRUE(app::GameIsModified());

  // Yes saves without it; the older backup stays, and so it does later.
  sys::InjectFault(sys::FaultOp::Write, 1, sys::ioWriteError);
  Save({'y'});
  sys::ClearFaults();
  EXPECT_FALSE(common::GameModified);
  EXPECT_EQ(fixtures::ReadFileBytes(path_)[MoraleByte()], 33);
  EditMorale("34");
  Save({});
  EXPECT_EQ(fixtures::ReadFileBytes(bak), older);
}

TEST_F(SaveGuardTest, BytesThatReadBackOtherwiseAreAFailedWrite) {
  Open();
  EditMorale("33");
  // The check reads the whole file once; the second read is the read-back.
  sys::ClearFaults();
  sys::InjectFault(sys::FaultOp::Read, 2, sys::kCorruptRead);
  std::string shown;
  Save({kbEnter}, &shown);
  sys::ClearFaults();
  EXPECT_TRUE(test::RowsRead(shown, "Error writing file."));
  EXPECT_TRUE(app::GameIsModified());
  EXPECT_NE(std::memcmp(&gamedata::SavedGame.UnitTable, &gamedata::SavedGame.UnitTableCopy, gamedata::kUnitTableSize),
            0);
}

TEST_F(SaveGuardTest, ALongPathIsShortenedInItsMiddle) {
  // A path of 250 characters: far more than the box's rows hold.
  std::string dir = dir_;
  while (dir.size() + 1 + 40 + 10 < 250) dir += "/" + std::string(40, 'd');
  dir += "/" + std::string(250 - dir.size() - 11, 'e');
  std::filesystem::create_directories(dir);
  const std::string longPath = dir + "/GAME1.SAV";
  ASSERT_EQ(longPath.size(), 250u);
  Open();
  std::filesystem::rename(path_, longPath);
  common::GameFileName = longPath;

  std::string shown;
  ui().Then([] { app::SaveGame(); });
  ui().Then([&] { shown = test::BoxLines(ui()); }).Key(screen::kbEsc);
  ui().Run();
  EXPECT_TRUE(test::RowsRead(shown, "Save " + longPath + "?"));
  EXPECT_TRUE(shown.starts_with("Save")) << shown;
  EXPECT_NE(shown.find("..."), std::string::npos) << shown;
  EXPECT_TRUE(shown.ends_with("/GAME1.SAV?")) << shown;
}

}  // namespace
}  // namespace editortest
