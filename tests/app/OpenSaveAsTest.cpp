// Open and Save as: the questions before them, what reaches the disk, and
// Save as's copy failing at each of its steps.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Installation.h"
#include "app/EditorApp.h"
#include "app/SaveAs.h"
#include "app/SaveCommands.h"
#include "common/AppState.h"
#include "controls/LongInputLine.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "fixtures/Builder.h"
#include "gamedata/Backup.h"
#include "gamedata/GameFile.h"
#include "gamedata/SavedGame.h"
#include "platform/screen/KeyCodes.h"
#include "platform/system/Fault.h"
#include "platform/system/File.h"
#include "platform/system/ReplaceFile.h"
#include "platform/system/Paths.h"
#include "platform/views/StaticText.h"
#include "support/FaultSteps.h"
#include "support/ScreenText.h"
#include "support/UiHarness.h"
#include "support/Root.h"

namespace {

using apptest::Installation;
using apptest::OnScreen;
using screen::kbEnter;
using screen::kbEsc;

std::set<std::string> DirNames(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

ino_t Inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The program started with GAME1.SAV open; GAME2.SAV beside it.
class OpenSaveAs : public testing::Test {
 protected:
  void SetUp() override {
    inst_.Configure();
    fixtures::GameSpec spec;
    spec.title = "First game";
    built_ = fixtures::BuildGame(spec);
    game1_ = inst_.save + "/GAME1.SAV";
    fixtures::WriteFileBytes(game1_, built_.bytes);
    spec.title = "Second game";
    game2Bytes_ = fixtures::BuildGame(spec).bytes;
    game2_ = inst_.save + "/GAME2.SAV";
    fixtures::WriteFileBytes(game2_, game2Bytes_);
    ui_.Start<app::TEditorApp>(inst_.program, "1");
    ASSERT_NE(common::GameDialog, nullptr);
  }

  // A gold value the game does not hold.
  void ChangeGold() { editor::Editor()->GoldLine1->data = std::to_string(gamedata::SavedGame.GoldP1 + 1); }
  bool Unchanged(const std::string& path, const fixtures::Bytes& bytes) { return fixtures::ReadFileBytes(path) == bytes; }
  // Save as from the menu with text typed over the name line; checks the
  // dialog on the way.
  test::UiHarness& SaveAs(const std::string& typed) {
    ui_.Key(screen::kbAltF).Key('v').Then([this] { EXPECT_TRUE(OnScreen(ui_, " Save File ")); });
    return ui_.Type(typed);
  }
  test::UiHarness& ExpectBox(const std::string& text) {
    return ui_.Then([this, text] { EXPECT_TRUE(test::BoxReads(ui_, text)); });
  }
  std::string ShownName() { return editor::Editor()->FileNameText->GetText(); }
  // After a Save as that worked: GAME1.SAV open and changed again, GAME2.SAV
  // as it was, no NEW.SAV.
  void BackToGame1() {
    ui_.Key(screen::kbCtrlO).Type("GAME1").Key(kbEnter);
    ui_.Run();
    ASSERT_EQ(common::GameFileName, game1_);
    fixtures::WriteFileBytes(game2_, game2Bytes_);
    std::filesystem::remove(inst_.save + "/NEW.SAV");
    ChangeGold();
  }

  Installation inst_;
  test::UiHarness ui_;
  fixtures::BuiltGame built_;
  fixtures::Bytes game2Bytes_;
  std::string game1_, game2_;
};

TEST_F(OpenSaveAs, OpenAsksToSaveAChangedGameFirst) {
  struct Case {
    const char* what;
    std::uint16_t answer;
    bool dialog;
    bool written;
  } const cases[] = {
      {"Cancel", kbEsc, false, false},
      {"No", screen::kbAltN, true, false},
      {"Yes", 'y', true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixtures::WriteFileBytes(game1_, built_.bytes);
    ChangeGold();
    ui_.Key(screen::kbCtrlO);
    ExpectBox("Save " + game1_ + "?").Key(c.answer);
    if (c.dialog) {
      ui_.Then([this] {
        EXPECT_TRUE(OnScreen(ui_, " Open Saved Game "));
        EXPECT_TRUE(OnScreen(ui_, "GAME1.SAV   First game"));
      });
      ui_.Key(kbEsc);
    }
    ui_.Run();
    EXPECT_EQ(Unchanged(game1_, built_.bytes), !c.written);
    // The dialog cancelled, the game stays open; changed unless written.
    EXPECT_EQ(common::GameFileName, game1_);
    EXPECT_NE(common::GameDialog, nullptr);
    EXPECT_EQ(app::GameIsModified(), !c.written);
    common::GameModified = false;
  }
}

TEST_F(OpenSaveAs, OpenLoadsThePickedGame) {
  ui_.Key(screen::kbCtrlO).Then([this] { EXPECT_EQ(ShownName(), "GAME1.SAV"); });
  ui_.Type("GAME2").Key(kbEnter);
  ui_.Run();
  EXPECT_EQ(common::GameFileName, game2_);
  EXPECT_EQ(gamedata::SavedGame.GameTitle, "Second game");
  EXPECT_EQ(ShownName(), "GAME2.SAV");
}

TEST_F(OpenSaveAs, AfterTheDirectoryChangesOpenListsItAndTheGameKeepsItsPath) {
  ASSERT_EQ(sys::ChangeDir(inst_.dat), sys::ioOK);
  // The pane names the directory (the end of a long one).
  const std::string listed = inst_.dat + "/*.SAV";
  ui_.Key(screen::kbCtrlO)
      .Then([&] { EXPECT_TRUE(OnScreen(ui_, listed.substr(listed.size() - std::min<std::size_t>(listed.size(), 40)))); })
      .Key(kbEsc);
  ui_.Then([this] { ChangeGold(); }).Key(screen::kbCtrlS).Key(kbEnter);
  ui_.Run();
  EXPECT_EQ(common::GameFileName, game1_);
  EXPECT_FALSE(Unchanged(game1_, built_.bytes));
}

TEST_F(OpenSaveAs, SaveAsToANewNameCopiesThenWritesTheCopy) {
  ChangeGold();
  SaveAs("NEW").Key(kbEnter);
  ui_.Run();
  const std::string copy = inst_.save + "/NEW.SAV";
  EXPECT_TRUE(Unchanged(game1_, built_.bytes));
  const fixtures::Bytes written = fixtures::ReadFileBytes(copy);
  ASSERT_EQ(written.size(), built_.bytes.size());
  EXPECT_TRUE(fixtures::DiffsOutside(built_.bytes, written, built_.writable).empty());
  EXPECT_NE(written, built_.bytes);  // the new gold
  EXPECT_EQ(common::GameFileName, copy);
  EXPECT_EQ(ShownName(), "NEW.SAV");
  EXPECT_FALSE(app::GameIsModified());
  EXPECT_EQ(DirNames(inst_.save), (std::set<std::string>{"GAME1.SAV", "GAME2.SAV", "NEW.SAV"}));

  // A later Save writes the new file.
  editor::Editor()->GoldLine1->data = "777";
  ui_.Key(screen::kbCtrlS).Key(kbEnter);
  ui_.Run();
  EXPECT_TRUE(Unchanged(game1_, built_.bytes));
  EXPECT_NE(fixtures::ReadFileBytes(copy), written);
}

TEST_F(OpenSaveAs, SaveAsCopiesTheGameAsReadWhenTheFileChangedSince) {
  fixtures::Bytes changed = built_.bytes;
  changed[built_.bytes.size() - 1] ^= 0xFF;  // another program wrote to it
  fixtures::WriteFileBytes(game1_, changed);
  ChangeGold();
  SaveAs("NEW").Key(kbEnter);
  ui_.Run();
  const fixtures::Bytes written = fixtures::ReadFileBytes(inst_.save + "/NEW.SAV");
  ASSERT_EQ(written.size(), built_.bytes.size());
  EXPECT_TRUE(fixtures::DiffsOutside(built_.bytes, written, built_.writable).empty());
  EXPECT_TRUE(Unchanged(game1_, changed));
  EXPECT_FALSE(app::GameIsModified());
}

TEST_F(OpenSaveAs, SaveAsOverAnotherFileAsksAndKeepsItsPermissionsAndOwner) {
  if (!test::IsRoot()) GTEST_SKIP() << test::kNeedsRoot;
  ::chmod(game2_.c_str(), 0640);
  ASSERT_EQ(::chown(game2_.c_str(), 4321, 8765), 0);  // another user's file, replaced by root
  ChangeGold();
  SaveAs("GAME2");
  ui_.Key(kbEnter);
  ExpectBox("Overwrite " + game2_ + "?").Key(kbEsc);
  ui_.Run();
  EXPECT_TRUE(Unchanged(game1_, built_.bytes));
  EXPECT_TRUE(Unchanged(game2_, game2Bytes_));
  EXPECT_EQ(common::GameFileName, game1_);

  SaveAs("GAME2").Key(kbEnter);
  ExpectBox("Overwrite " + game2_ + "?").Key(kbEnter);
  ui_.Run();
  EXPECT_TRUE(Unchanged(game1_, built_.bytes));
  EXPECT_TRUE(fixtures::DiffsOutside(built_.bytes, fixtures::ReadFileBytes(game2_), built_.writable).empty());
  EXPECT_EQ(common::GameFileName, game2_);
  // The file replaced is kept as its backup.
  EXPECT_TRUE(Unchanged(game2_ + ".bak", game2Bytes_));
  struct stat st {};
  ASSERT_EQ(::stat(game2_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 8765u);
}

TEST_F(OpenSaveAs, ACopyUnderANewNameTakesTheGamesBits) {
  ASSERT_EQ(::chmod(game1_.c_str(), 0600), 0);
  ui_.Key(screen::kbCtrlO).Type("GAME1").Key(kbEnter);  // read again, with its bits
  ui_.Run();
  ChangeGold();
  SaveAs("NEW").Key(kbEnter);
  ui_.Run();
  struct stat st {};
  ASSERT_EQ(::stat((inst_.save + "/NEW.SAV").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(OpenSaveAs, SaveAsOverALinkSaysWhereTheWriteGoes) {
  const std::string real = inst_.root + "/E/REAL.SAV";
  std::filesystem::create_directory(inst_.root + "/E");
  fixtures::WriteFileBytes(real, game2Bytes_);
  const std::string link = inst_.save + "/LINK.SAV";
  std::filesystem::create_symlink("../E/REAL.SAV", link);
  ChangeGold();
  SaveAs("LINK").Key(kbEnter);
  ExpectBox("Overwrite " + link + "? (a link to " + real + ")").Key(kbEsc);
  ui_.Run();
  EXPECT_TRUE(Unchanged(real, game2Bytes_));
  EXPECT_EQ(common::GameFileName, game1_);
}

// A link that leads to no file is no free name: Save as refuses it, says
// where it leads, and leaves the link and everything else as it was.
TEST_F(OpenSaveAs, SaveAsOverALinkThatLeadsNowhereIsRefused) {
  const std::string missing = inst_.root + "/E/MISSING.SAV";
  std::filesystem::create_symlink("../E/MISSING.SAV", inst_.save + "/DEAD.SAV");
  std::filesystem::create_symlink("DEAD.SAV", inst_.save + "/CHAIN.SAV");
  std::filesystem::create_symlink("LOOP2.SAV", inst_.save + "/LOOP.SAV");
  std::filesystem::create_symlink("LOOP.SAV", inst_.save + "/LOOP2.SAV");
  const std::set<std::string> names = DirNames(inst_.save);
  struct Case {
    const char* typed;
    std::string line;
  } const cases[] = {
      {"DEAD", "(a link to " + missing + ", which does not exist)"},
      {"CHAIN", "(a link to " + missing + ", which does not exist)"},
      {"LOOP", "(a link that leads nowhere)"},
  };
  ChangeGold();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SaveAs(c.typed).Key(kbEnter);
    ExpectBox("Error writing file. " + c.line).Key(kbEnter);
    ui_.Run();
    EXPECT_EQ(DirNames(inst_.save), names);
    EXPECT_TRUE(std::filesystem::is_symlink(inst_.save + "/" + c.typed + ".SAV"));
    EXPECT_FALSE(std::filesystem::exists(inst_.root + "/E"));
    EXPECT_EQ(common::GameFileName, game1_);
    EXPECT_TRUE(app::GameIsModified());
  }
}

TEST_F(OpenSaveAs, SaveAsOverAReadOnlyFileIsRefusedBeforeAnyBackup) {
  ASSERT_EQ(::chmod(game2_.c_str(), 0444), 0);
  ChangeGold();
  SaveAs("GAME2").Key(kbEnter);
  ExpectBox("Overwrite " + game2_ + "?").Key(kbEnter);
  ExpectBox("Error writing file. The file is read-only.").Key(kbEnter);
  ui_.Run();
  EXPECT_TRUE(Unchanged(game2_, game2Bytes_));
  EXPECT_EQ(DirNames(inst_.save), (std::set<std::string>{"GAME1.SAV", "GAME2.SAV"}));
  EXPECT_EQ(common::GameFileName, game1_);
  EXPECT_TRUE(app::GameIsModified());
}

// A file far larger than any game (sparse here) is not read into memory for
// its backup: the question says why, and nothing is written until answered.
TEST_F(OpenSaveAs, SaveAsOverAHugeFileAsksToGoOnWithoutItsBackup) {
  const std::string big = inst_.save + "/BIG.SAV";
  fixtures::WriteFileBytes(big, game2Bytes_);
  const std::uintmax_t size = gamedata::kMaxHeldFileSize + 1;
  std::filesystem::resize_file(big, size);
  const std::string question = "Cannot write the backup " + big +
                               ".bak. Save without it? The file is too large to back up.";
  ChangeGold();
  SaveAs("BIG").Key(kbEnter);
  ExpectBox("Overwrite " + big + "?").Key(kbEnter);
  ExpectBox(question).Key(kbEsc);
  ui_.Run();
  EXPECT_EQ(std::filesystem::file_size(big), size);
  EXPECT_EQ(common::GameFileName, game1_);
  SaveAs("BIG").Key(kbEnter);
  ExpectBox("Overwrite " + big + "?").Key(kbEnter);
  ExpectBox(question).Key('y');
  ui_.Run();
  EXPECT_EQ(fixtures::ReadFileBytes(big).size(), built_.bytes.size());
  EXPECT_EQ(common::GameFileName, big);
  EXPECT_FALSE(std::filesystem::exists(big + ".bak"));
}

TEST_F(OpenSaveAs, SaveAsToAnotherPathOfTheOpenGameCopiesNothing) {
  const std::string hard = inst_.save + "/HARD.SAV";
  const std::string soft = inst_.save + "/SOFT.SAV";
  ASSERT_EQ(::link(game1_.c_str(), hard.c_str()), 0);
  std::filesystem::create_symlink(game1_, soft);
  const ino_t inode = Inode(game1_);
  for (const std::string& name : {std::string("GAME1"), std::string("game1.sav"), std::string("HARD"), std::string("SOFT")}) {
    SCOPED_TRACE(name);
    ChangeGold();
    SaveAs(name).Key(kbEnter);
    ui_.Key(kbEnter);  // OK to "Overwrite ...?"
    ui_.Run();
    EXPECT_EQ(common::GameFileName, game1_);
    EXPECT_EQ(Inode(game1_), inode);
    EXPECT_EQ(Inode(hard), inode);
    const fixtures::Bytes written = fixtures::ReadFileBytes(game1_);
    ASSERT_EQ(written.size(), built_.bytes.size());
    EXPECT_TRUE(fixtures::DiffsOutside(built_.bytes, written, built_.writable).empty());
    EXPECT_FALSE(app::GameIsModified());
  }
}

TEST_F(OpenSaveAs, FailedCopyLeavesEverythingAsItWas) {
  ChangeGold();
  for (const bool existing : {false, true}) {
    const std::string target = existing ? game2_ : inst_.save + "/NEW.SAV";
    // The steps of one Save as that works, from the Enter that confirms
    // the name on; then GAME1.SAV is opened again.
    std::vector<test::FaultStep> steps;
    SaveAs(existing ? "GAME2" : "NEW").Then([] {
      sys::ClearFaults();
      sys::RecordFaultCalls();
    });
    ui_.Key(kbEnter);
    if (existing) ui_.Key(kbEnter);  // OK to "Overwrite ...?"
    ui_.Then([&] { steps = test::RecordedSteps(); });
    ui_.Run();
    BackToGame1();
    // The copy follows the backup of an existing file (whose failures ask
    // whether to go on); it is written to a temporary file, renamed onto
    // the name, and the directory flushed last.
    const std::size_t backedUp = existing ? test::IndexOf(steps, sys::FaultOp::Rename, ".bak") : 0;
    const std::size_t copyStart = test::IndexOf(steps, sys::FaultOp::Open, ".tmp", backedUp);
    const std::size_t placed = test::IndexOf(steps, sys::FaultOp::Rename, target, copyStart);
    ASSERT_LT(placed, steps.size());
    ASSERT_EQ(placed + 2, steps.size());
    EXPECT_EQ(steps.back().op, sys::FaultOp::Flush);
    for (std::size_t i = copyStart; i < steps.size(); ++i) {
      const test::FaultStep& step = steps[i];
      SCOPED_TRACE(testing::Message() << target << ": " << test::OpName(step.op) << " #" << step.nth);
      std::filesystem::remove(game2_ + ".bak");
      SaveAs(existing ? "GAME2" : "NEW");
      ui_.Then([step] {
        sys::ClearFaults();
        sys::InjectFault(step.op, step.nth, sys::ioWriteError);
      });
      ui_.Key(kbEnter);
      if (existing) ui_.Key(kbEnter);  // OK to "Overwrite ...?"
      ExpectBox("Error writing file.").Key(kbEnter);
      ui_.Run();
      sys::ClearFaults();
      EXPECT_TRUE(Unchanged(game1_, built_.bytes));
      if (i > placed) {
        // Only the directory's flush failed: the copy is in place, and is
        // the open game.
        EXPECT_EQ(common::GameFileName, target);
        EXPECT_FALSE(app::GameIsModified());
        BackToGame1();
        continue;
      }
      EXPECT_EQ(common::GameFileName, game1_);
      EXPECT_TRUE(Unchanged(game2_, game2Bytes_));
      std::set<std::string> names{"GAME1.SAV", "GAME2.SAV"};
      if (existing) names.insert("GAME2.SAV.bak");
      EXPECT_EQ(DirNames(inst_.save), names);
      EXPECT_TRUE(app::GameIsModified());
    }
  }
}

// Whatever step of a Save as over another file fails, and whatever the
// question that follows is answered with (Enter: Cancel where there is
// one), the other file is either replaced by the edited game, which is then
// the open one, or left byte for byte as it was with the game still open
// under its own name and changed.
TEST_F(OpenSaveAs, SaveAsOverAnotherFileWritesTheEditedGameOrNothing) {
  const sys::FaultOp ops[] = {sys::FaultOp::Open,  sys::FaultOp::Read,   sys::FaultOp::Write,
                              sys::FaultOp::Seek,  sys::FaultOp::Close,  sys::FaultOp::Flush,
                              sys::FaultOp::Mode,  sys::FaultOp::Owner,  sys::FaultOp::Rename};
  for (const sys::FaultOp op : ops) {
    for (int n = 1; n <= 8; ++n) {
      SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(op) << " call " << n);
      fixtures::WriteFileBytes(game2_, game2Bytes_);
      std::filesystem::remove(game2_ + ".bak");
      ChangeGold();
      SaveAs("GAME2").Key(kbEnter);
      ui_.Then([op, n] {
        sys::ClearFaults();
        sys::InjectFault(op, n, sys::ioWriteError);
      });
      ui_.Key(kbEnter);  // OK to "Overwrite ...?"
      ui_.Then([this] {
        // Enter on a box that follows the failure; none when the fault fell
        // where it changes nothing.
        if (!apptest::MessageText(ui_).empty()) ui_.Key(kbEnter);
      });
      ui_.Run();
      sys::ClearFaults();
      EXPECT_TRUE(Unchanged(game1_, built_.bytes));
      if (common::GameFileName == game2_) {
        EXPECT_FALSE(app::GameIsModified());
        const fixtures::Bytes written = fixtures::ReadFileBytes(game2_);
        ASSERT_EQ(written.size(), built_.bytes.size());
        EXPECT_TRUE(fixtures::DiffsOutside(built_.bytes, written, built_.writable).empty());
        EXPECT_NE(written, built_.bytes);  // the new gold
        // Back to GAME1.SAV for the next case.
        ui_.Key(screen::kbCtrlO).Type("GAME1").Key(kbEnter);
        ui_.Run();
        ASSERT_EQ(common::GameFileName, game1_);
      } else {
        EXPECT_EQ(common::GameFileName, game1_);
        EXPECT_TRUE(Unchanged(game2_, game2Bytes_));
        EXPECT_TRUE(app::GameIsModified());
      }
    }
  }
}

// The open game's file was removed (by the game, by hand): Save as to its
// name writes it anew, as to any new name.
TEST_F(OpenSaveAs, SaveAsToTheNameOfTheRemovedGameWritesItAgain) {
  std::filesystem::remove(game1_);
  ChangeGold();
  SaveAs("GAME1").Key(kbEnter);
  ui_.Run();  // no box is left open
  const fixtures::Bytes written = fixtures::ReadFileBytes(game1_);
  ASSERT_EQ(written.size(), built_.bytes.size());
  EXPECT_TRUE(fixtures::DiffsOutside(built_.bytes, written, built_.writable).empty());
  EXPECT_NE(written, built_.bytes);  // the new gold
  EXPECT_EQ(common::GameFileName, game1_);
  EXPECT_FALSE(app::GameIsModified());
}

}  // namespace
