// The order of a save's file operations, as the fault seam records them:
// what makes a save survive a crash at any point is that each file is on the
// disk before the step that relies on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Installation.h"
#include "app/EditorApp.h"
#include "app/SafeSave.h"
#include "common/AppState.h"
#include "controls/LongInputLine.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "editor/UnitFields.h"
#include "gamedata/Backup.h"
#include "gamedata/Journal.h"
#include "gamedata/SavedGame.h"
#include "platform/screen/KeyCodes.h"
#include "support/FaultSteps.h"
#include "support/UiHarness.h"

namespace {

using apptest::Installation;
using sys::FaultOp;
using test::FaultStep;
using test::IndexOf;

std::string DirOf(const std::string& path) { return path.substr(0, path.find_last_of('/')); }

// Every new file is written under a temporary name, gets its mode on its
// descriptor and is flushed before it is renamed onto its name; each rename
// is followed by the flush of its directory before anything else is
// renamed or written.
void ExpectNewFilesInOrder(const std::vector<FaultStep>& steps) {
  std::string temporary;
  bool moded = false;
  bool flushed = false;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const FaultStep& s = steps[i];
    SCOPED_TRACE(testing::Message() << "step " << i << ": " << test::OpName(s.op) << " " << s.path);
    if (s.op == FaultOp::Open && s.path.ends_with(".tmp")) {
      temporary = s.path;
      moded = flushed = false;
    }
    // Modes are only ever set on an open temporary file.
    if (s.op == FaultOp::Mode) {
      EXPECT_EQ(s.path, temporary);
      moded = true;
    }
    if (s.op == FaultOp::Flush && s.path == temporary) flushed = moded;
    if (s.op != FaultOp::Rename) continue;
    EXPECT_TRUE(moded && flushed) << "renamed before its mode and flush";
    temporary.clear();
    ASSERT_LT(i + 1, steps.size());
    EXPECT_EQ(steps[i + 1].op, FaultOp::Flush);
    EXPECT_EQ(steps[i + 1].path, DirOf(s.path));
  }
}

class SaveOrder : public testing::Test {
 protected:
  void SetUp() override {
    inst_.Configure();
    game_ = inst_.WriteGame("GAME1.SAV", fixtures::GameSpec{});
    ui_.Start<app::TEditorApp>(inst_.program, "1");
    ASSERT_NE(editor::Editor(), nullptr);
  }
  std::vector<FaultStep> Save() {
    editor::Editor()->GoldLine1->data = std::to_string(gamedata::SavedGame.GoldP1 + 1);
    return test::StepsOf([] { EXPECT_TRUE(app::SaveOpenGame(editor::EditorGameValues())); });
  }
  Installation inst_;
  test::UiHarness ui_;
  std::string game_;
};

TEST_F(SaveOrder, TheBackupThenTheJournalAreOnTheDiskBeforeTheGameIsWritten) {
  const std::string journal = gamedata::JournalPath(game_);
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "first save of the opening" : "a later save");
    const std::vector<FaultStep> steps = Save();
    ExpectNewFilesInOrder(steps);
    const std::size_t backup = IndexOf(steps, FaultOp::Rename, gamedata::BackupPath(game_));
    const std::size_t journalPlaced = IndexOf(steps, FaultOp::Rename, journal);
    const std::size_t firstWrite = IndexOf(steps, FaultOp::Write, game_);
    const std::size_t gameFlushed = IndexOf(steps, FaultOp::Flush, game_);
    const std::size_t removed = IndexOf(steps, FaultOp::Remove, journal);
    // Only the first save keeps a backup, before the journal is begun.
    EXPECT_EQ(backup < steps.size(), first);
    if (first) {
      EXPECT_LT(backup, journalPlaced);
    }
    // The journal and its directory entry are flushed before the first
    // write to the game; the game is flushed before the journal goes, and
    // that removal is flushed with its directory.
    ASSERT_LT(journalPlaced + 1, firstWrite);
    ASSERT_LT(firstWrite, gameFlushed);
    ASSERT_LT(gameFlushed, removed);
    ASSERT_LT(removed + 1, steps.size());
    EXPECT_EQ(steps[removed + 1].op, FaultOp::Flush);
    EXPECT_EQ(steps[removed + 1].path, DirOf(game_));
    EXPECT_EQ(IndexOf(steps, FaultOp::Write, game_, gameFlushed), steps.size());
  }
}

TEST_F(SaveOrder, SaveAsKeepsTheOldFileThenPutsTheCopyInPlaceWhole) {
  const std::string other = inst_.WriteGame("GAME2.SAV", fixtures::GameSpec{});
  editor::Editor()->GoldLine1->data = std::to_string(gamedata::SavedGame.GoldP1 + 1);
  std::vector<FaultStep> steps;
  ui_.Key(screen::kbAltF).Key('v').Type("GAME2").Then([] {
    sys::ClearFaults();
    sys::RecordFaultCalls();
  });
  ui_.Key(screen::kbEnter).Key(screen::kbEnter);  // the name, then OK to "Overwrite ...?"
  ui_.Then([&] { steps = test::RecordedSteps(); });
  ui_.Run();
  ASSERT_EQ(common::GameFileName, other);
  ExpectNewFilesInOrder(steps);
  const std::size_t backup = IndexOf(steps, FaultOp::Rename, gamedata::BackupPath(other));
  const std::size_t copy = IndexOf(steps, FaultOp::Rename, other);
  ASSERT_LT(backup, copy);
  ASSERT_LT(copy, steps.size());
  // Nothing but the two new files is written: the old file is never opened
  // for writing.
  for (const FaultStep& s : steps) {
    if (s.op == FaultOp::Write) {
      EXPECT_TRUE(s.path.ends_with(".tmp")) << s.path;
    }
  }
}

}  // namespace
