// Saving the open game: the save questions, the change test, what reaches
// the file, and failed writes through the fault seam.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "EditorFixture.h"
#include "app/SaveCommands.h"
#include "controls/LongInputLine.h"
#include "controls/WordInputLine.h"
#include "editor/UnitFields.h"
#include "editor/UnitListBox.h"
#include "gamedata/Journal.h"
#include "platform/screen/KeyCodes.h"
#include "platform/system/File.h"
#include "platform/views/RadioButtons.h"
#include "support/FaultSteps.h"

namespace editortest {
namespace {

using screen::kbEnter;
using screen::kbEsc;

class SaveTest : public EditorTest {
 protected:
  bool FileUnchanged() { return fixtures::ReadFileBytes(path_) == built_.bytes; }
  // Sets Knights' morale in its field, as typed.
  void TypeMorale(const char* text) { dialog().MoraleLine->data = text; }
  std::uint64_t MoraleByte(int record) const {
    return built_.at.unitTablePos + 77 * static_cast<std::uint64_t>(record) + 51;
  }
};

TEST_F(SaveTest, SaveAsksAndWritesOnlyTheEditedValues) {
  Open();
  TypeMorale("33");
  ui().Then([&] { app::SaveGame(); });
  ui().Then([&] { EXPECT_TRUE(test::BoxReads(ui(), "Save " + path_ + "?")); }).Key(kbEsc);
  ui().Then([&] { EXPECT_TRUE(FileUnchanged()); });
  ui().Then([&] { app::SaveGame(); }).Key(kbEnter);
  ui().Run();
  const fixtures::Bytes written = fixtures::ReadFileBytes(path_);
  ASSERT_EQ(written.size(), built_.bytes.size());
  EXPECT_TRUE(fixtures::DiffsOutside(built_.bytes, written, built_.writable).empty());
  // Inside the unit table only the morale byte changed.
  for (std::uint64_t i = built_.at.unitTablePos; i < built_.at.unitTablePos + gamedata::kUnitTableSize; ++i)
    if (i != MoraleByte(0)) {
      ASSERT_EQ(written[i], built_.bytes[i]) << "unit table byte " << i;
    }
  EXPECT_EQ(written[MoraleByte(0)], 33);
  EXPECT_FALSE(common::GameModified);
  EXPECT_FALSE(app::GameIsModified());
}

TEST_F(SaveTest, ChangeTestComparesControlsAndUnits) {
  struct Case {
    const char* what;
    std::function<void(editor::TGameDialog&)> change;
    bool modified;
  } const cases[] = {
      {"nothing", [](editor::TGameDialog&) {}, false},
      {"turn set to 0", [](editor::TGameDialog& d) { d.TurnLine->data = "0"; }, false},
      {"turn", [](editor::TGameDialog& d) { d.TurnLine->data = "8"; }, true},
      {"title", [](editor::TGameDialog& d) { d.TitleLine->data = "Other"; }, true},
      {"gold 1", [](editor::TGameDialog& d) { d.GoldLine1->data = "1"; }, true},
      {"gold 2", [](editor::TGameDialog& d) { d.GoldLine2->data = "1"; }, true},
      {"gold difficulty", [](editor::TGameDialog& d) { d.GoldDifficulty->value = 0; }, true},
      {"level difficulty", [](editor::TGameDialog& d) { d.LevelDifficulty->value = 4; }, true},
      {"a unit", [](editor::TGameDialog&) { Record(3).Kills = 9; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    c.change(dialog());
    EXPECT_EQ(app::GameIsModified(), c.modified);
    EXPECT_EQ(common::GameModified, c.modified);
    Close();
  }
}

TEST_F(SaveTest, ChangedStaysChangedAfterTheValueIsRestored) {
  Open();
  dialog().GoldLine1->data = "1";
  EXPECT_TRUE(app::GameIsModified());
  dialog().GoldLine1->data = "1234";
  EXPECT_TRUE(app::GameIsModified());
}

TEST_F(SaveTest, SaveQuestionOnLeaving) {
  struct Case {
    const char* what;
    const char* morale;
    std::uint16_t key;
    bool result;
    bool written;
    std::vector<std::string> fieldMessage;  // shown after Yes when a field refuses
  } const cases[] = {
      {"Cancel", "33", kbEsc, false, false, {}},
      {"No", "33", screen::kbAltN, true, false, {}},
      {"Yes", "33", 'y', true, true, {}},
      {"Yes with an invalid field", "200", 'y', false, false, {"\"Morale\"", "Value not within range 0 to 100."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    TypeMorale(c.morale);
    ui().Then([] { editor::CommitEditorFields(); });
    if (!c.fieldMessage.empty()) ui().Key(kbEnter);  // the commit's own range message
    bool result = !c.result;
    ui().Then([&] { result = app::AskSaveChanges(); });
    ui().Then([&] { EXPECT_TRUE(test::BoxReads(ui(), "Save " + path_ + "?")); }).Key(c.key);
    if (!c.fieldMessage.empty()) {
      ui().Then([&] { EXPECT_EQ(BoxText(ui()), c.fieldMessage); }).Key(kbEnter);
    }
    ui().Run();
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(FileUnchanged(), !c.written);
    EXPECT_EQ(app::GameIsModified(), !c.written);
    Close();
  }
}

// A file by the journal's name that is no journal of this program is never
// written over: the save asks to go on without a journal, and says why.
TEST_F(SaveTest, AFileByTheJournalsNameThatIsNoJournalIsNeverReplaced) {
  Open();
  const std::string journal = gamedata::JournalPath(path_);
  const fixtures::Bytes planted = {'g', 'a', 'r', 'b', 'a', 'g', 'e'};
  fixtures::WriteFileBytes(journal, planted);
  TypeMorale("33");
  std::string asked;
  ui().Then([&] { app::SaveGame(); }).Key(kbEnter);
  ui().Then([&] { asked = test::BoxLines(ui()); }).Key(kbEsc);
  ui().Run();
  EXPECT_TRUE(test::RowsRead(asked, "Cannot write the journal beside " + path_ +
                                        ". Save without it? A file by the journal's name is no journal of this program."));
  EXPECT_TRUE(FileUnchanged());
  EXPECT_TRUE(app::GameIsModified());

  ui().Then([&] { app::SaveGame(); }).Key(kbEnter).Key('y');
  ui().Run();
  EXPECT_FALSE(app::GameIsModified());
  EXPECT_EQ(fixtures::ReadFileBytes(path_)[MoraleByte(0)], 33);
  EXPECT_EQ(fixtures::ReadFileBytes(journal), planted);
}

TEST_F(SaveTest, FailedWriteKeepsTheGameChanged) {
  Open();
  TypeMorale("33");
  editor::CommitEditorFields();
  // Record the steps of one save (the first of the opening: backup, journal,
  // game), then put the file and the image back and fail each in turn.
  const gamedata::TSavedGame saved = gamedata::SavedGame;
  std::vector<test::FaultStep> steps;
  ui().Then([&] {
    sys::ClearFaults();
    sys::RecordFaultCalls();
    app::SaveGame();
  }).Key(kbEnter);
  ui().Then([&] { steps = test::RecordedSteps(); });
  ui().Run();
  ASSERT_FALSE(common::GameModified);
  // From the removal of the finished journal on, the game is written.
  const std::size_t written = test::IndexOf(steps, sys::FaultOp::Remove, gamedata::JournalPath(path_));
  ASSERT_LT(test::IndexOf(steps, sys::FaultOp::Flush, path_), written);
  ASSERT_LT(written, steps.size());

  std::map<std::string, int> seen;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const test::FaultStep& step = steps[i];
    SCOPED_TRACE(testing::Message() << test::OpName(step.op) << " #" << step.nth << " " << step.path);
    fixtures::WriteFileBytes(path_, built_.bytes);
    std::filesystem::remove(gamedata::JournalPath(path_));
    gamedata::SavedGame = saved;
    common::GameModified = true;
    sys::ClearFaults();
    sys::InjectFault(step.op, step.nth, sys::ioWriteError);
    std::string shown;
    ui().Then([&] { app::SaveGame(); }).Key(kbEnter);
    if (i < written) ui().Then([&] { shown = test::BoxLines(ui()); }).Key(kbEsc);
    ui().Run();
    sys::ClearFaults();
    EXPECT_EQ(common::GameModified, i < written);
    if (i >= written) continue;
    // A failed backup or journal asks whether to go on without it; Cancel
    // (Esc) writes nothing. Any other failure is a failed write.
    const bool question = test::Joined(shown).find("Save without it?") != std::string::npos;
    if (!question) {
      EXPECT_TRUE(test::RowsRead(shown, "Error writing file."));
    }
    const std::string text = test::Joined(shown);
    ++seen[question ? text.substr(0, text.find(' ', 17)) : text];
    const fixtures::Bytes after = fixtures::ReadFileBytes(path_);
    if (question) {
      EXPECT_EQ(after, built_.bytes);
    }
    EXPECT_TRUE(app::GameIsModified());
    EXPECT_NE(std::memcmp(&gamedata::SavedGame.UnitTable, &gamedata::SavedGame.UnitTableCopy,
                          gamedata::kUnitTableSize), 0);
  }
  EXPECT_GT(seen["Error writing file."], 0);
  EXPECT_GT(seen["Cannot write the backup"], 0);
  EXPECT_GT(seen["Cannot write the journal"], 0);
  std::filesystem::remove(gamedata::JournalPath(path_));
  fixtures::WriteFileBytes(path_, built_.bytes);
  gamedata::SavedGame = saved;
  common::GameModified = true;

  // Leaving asks again; Yes with the first write to the game failing keeps
  // the program running.
  const test::FaultStep firstWrite = steps[test::IndexOf(steps, sys::FaultOp::Write, path_)];
  sys::ClearFaults();
  sys::InjectFault(firstWrite.op, firstWrite.nth, sys::ioWriteError);
  bool leave = true;
  ui().Then([&] { leave = app::AskSaveChanges(); }).Key('y');
  ui().Then([&] { EXPECT_EQ(BoxText(ui()), std::vector<std::string>{"Error writing file."}); }).Key(kbEnter);
  ui().Run();
  EXPECT_FALSE(leave);
  EXPECT_TRUE(app::GameIsModified());
  // Without a fault the same answer writes and lets the program end.
  sys::ClearFaults();
  ui().Then([&] { leave = app::AskSaveChanges(); }).Key('y');
  ui().Run();
  EXPECT_TRUE(leave);
  EXPECT_FALSE(app::GameIsModified());
  EXPECT_EQ(fixtures::ReadFileBytes(path_)[MoraleByte(0)], 33);
}

}  // namespace
}  // namespace editortest
