// Saving the open game: the save questions, the change test, what reaches
// the file, and failed writes through the fault seam.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "EditorFixture.h"
#include "app/SaveCommands.h"
#include "controls/LongInputLine.h"
#include "controls/WordInputLine.h"
#include "editor/UnitFields.h"
#include "editor/UnitListBox.h"
#include "platform/screen/KeyCodes.h"
#include "platform/system/File.h"
#include "platform/views/RadioButtons.h"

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
  ui().Then([&] { EXPECT_EQ(BoxText(ui()), std::vector<std::string>{"Save " + path_ + "?"}); }).Key(kbEsc);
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
    ui().Then([&] { EXPECT_EQ(BoxText(ui()), std::vector<std::string>{"Save " + path_ + "?"}); }).Key(c.key);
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

TEST_F(SaveTest, FailedWriteKeepsTheGameChanged) {
  Open();
  TypeMorale("33");
  editor::CommitEditorFields();
  // Count the steps of one save on a copy of the file, then fail each in turn.
  sys::ClearFaults();
  const std::string copy = dir_ + "/COPY.SAV";
  fixtures::WriteFileBytes(copy, built_.bytes);
  const std::string original = common::GameFileName;
  common::GameFileName = copy;
  const gamedata::TSavedGame saved = gamedata::SavedGame;
  ui().Then([&] { app::SaveGame(); }).Key(kbEnter);
  ui().Run();
  const int writes = sys::FaultCalls(sys::FaultOp::Write);
  ASSERT_GT(writes, 5);
  gamedata::SavedGame = saved;
  common::GameFileName = original;
  common::GameModified = true;

  struct Step {
    sys::FaultOp op;
    int nth;
  };
  std::vector<Step> steps = {{sys::FaultOp::Open, 1}, {sys::FaultOp::Seek, 1}, {sys::FaultOp::Close, 1}};
  for (int n = 1; n <= writes; ++n) steps.push_back({sys::FaultOp::Write, n});
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(s.op) << " call " << s.nth);
    sys::ClearFaults();
    sys::InjectFault(s.op, s.nth, sys::ioWriteError);
    ui().Then([&] { app::SaveGame(); }).Key(kbEnter);
    ui().Then([&] { EXPECT_EQ(BoxText(ui()), std::vector<std::string>{"Error writing file."}); }).Key(kbEnter);
    ui().Run();
    EXPECT_TRUE(common::GameModified);
    EXPECT_TRUE(app::GameIsModified());
    EXPECT_NE(std::memcmp(&gamedata::SavedGame.UnitTable, &gamedata::SavedGame.UnitTableCopy,
                          gamedata::kUnitTableSize), 0);
  }
  // Leaving asks again; Yes with the write failing again keeps the program running.
  sys::ClearFaults();
  sys::InjectFault(sys::FaultOp::Write, 1, sys::ioWriteError);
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
