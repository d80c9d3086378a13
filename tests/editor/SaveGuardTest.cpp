// Save against a file that changed on disk since it was read, the backup of
// the game as opened, and the save question for a long path.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "EditorFixture.h"
#include "app/SaveCommands.h"
#include "controls/WordInputLine.h"
#include "editor/UnitFields.h"
#include "gamedata/Backup.h"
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
      if (i == 0 && shown != nullptr) ui().Then([this, shown] { *shown = test::MessageText(ui()); });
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

TEST_F(SaveGuardTest, AFileRewrittenSinceItWasReadIsOverwrittenOnlyOnYes) {
  Open();
  EditMorale("33");
  fixtures::Bytes newer = built_.bytes;
  newer[built_.at.goldBlockPos] ^= 0x55;  // the game saved meanwhile
  fixtures::WriteFileBytes(path_, newer);

  std::string shown;
  Save({kbEnter}, &shown);  // Cancel has the focus
  EXPECT_EQ(shown, path_ + " was changed since it was read. Overwrite it?");
  EXPECT_EQ(fixtures::ReadFileBytes(path_), newer);
  EXPECT_TRUE(app::GameIsModified());

  Save({'y'});
  const fixtures::Bytes written = fixtures::ReadFileBytes(path_);
  EXPECT_EQ(written[MoraleByte()], 33);
  EXPECT_FALSE(common::GameModified);
  // The backup is the file as it was on disk before this write.
  EXPECT_EQ(fixtures::ReadFileBytes(gamedata::BackupPath(path_)), newer);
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
  EXPECT_EQ(shown, "Not saved: " + path_ + " was changed or replaced since it was read.");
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
  EXPECT_EQ(shown, "Cannot write the backup " + bak + ". Save without it?");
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
  EXPECT_EQ(shown, "Error writing file.");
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
  ui().Then([&] { shown = test::MessageText(ui()); }).Key(screen::kbEsc);
  ui().Run();
  EXPECT_EQ(shown.substr(0, 5 + dir_.size()), "Save " + dir_);
  EXPECT_NE(shown.find("..."), std::string::npos);
  EXPECT_EQ(shown.substr(shown.size() - 11), "/GAME1.SAV?");
}

}  // namespace
}  // namespace editortest
