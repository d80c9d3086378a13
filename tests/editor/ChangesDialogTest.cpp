// The Changes window: the lines it shows for a table of edits, its opening
// refused while a field is invalid, and its Undo, Redo and Revert...
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "controls/LongInputLine.h"
#include "controls/WordInputLine.h"
#include "editor/ChangesDialog.h"
#include "editor/ChangesList.h"
#include "editor/EditHistory.h"
#include "editor/UnitListBox.h"
#include "gamedata/WriteGame.h"
#include "platform/screen/KeyCodes.h"

namespace editortest {
namespace {

using namespace screen;
using Lines = std::vector<std::string>;

// The title's bytes behind its end, which the fixture fills with a pattern.
bool SaveMadeTitle(const Lines& lines) {
  // Written as i + 2 < size because size() is unsigned: size() - 2 would wrap to a huge number for
  // a list of fewer than two lines.
  for (std::size_t i = 0; i + 2 < lines.size(); ++i)
    if (lines[i] == "A save also writes:" && lines[i + 1] == "Game:" &&
        lines[i + 2].rfind("  Title (bytes behind its end) ", 0) == 0)
      return true;
  return false;
}

// The lines before the save-made ones.
Lines Edited(Lines lines) {
  // An empty line parts the edits from the save-made lines. Without one, find gives end() and the
  // erase takes nothing, so the list comes back whole.
  const auto blank = std::find(lines.begin(), lines.end(), std::string());
  lines.erase(blank, lines.end());
  return lines;
}

class ChangesTest : public EditorTest {
 protected:
  // Null while another view is on top, such as the editor or a message box, so it also tells
  // whether the window is open.
  editor::TChangesDialog* Window() { return dynamic_cast<editor::TChangesDialog*>(ui().App().TopView()); }
};

TEST_F(ChangesTest, EachEditHasItsLine) {
  struct Case {
    const char* what;
    std::function<void(editor::TGameDialog&)> edit;
    Lines lines;
  } const cases[] = {
      {"nothing", [](editor::TGameDialog&) {}, {"No changes since the file was read."}},
      {"gold", [](editor::TGameDialog& d) { d.GoldLine1->data = "4321"; },
       {"Game:", "  Gold player 1 1234 \x1A 4321"}},
      {"a unit's field, not yet committed", [](editor::TGameDialog& d) { d.MoraleLine->data = "33"; },
       {"Player 1, unit 1 \"Knights\":", "  Morale 80 \x1A 33"}},
      {"a field out of range keeps the stored value", [](editor::TGameDialog& d) { d.MoraleLine->data = "333"; },
       {"No changes since the file was read."}},
      {"a unit's two fields together, and the gold",
       [](editor::TGameDialog& d) {
         // The edits fall into two groups: the unit's two lines come first under one heading, the
         // gold after them under Game.
         d.ExperienceLine->data = "151";
         d.DeadLine->data = "1";
         d.GoldLine2->data = "1";
       },
       {"Player 1, unit 1 \"Knights\":", "  Experience 150 \x1A 151", "  Dead 0 \x1A 1", "Game:",
        "  Gold player 2 5678 \x1A 1"}},
      {"a unit shown clamps its morale",
       [](editor::TGameDialog&) { editor::UnitList->FocusItem(5); },
       {"Player 1, unit 6 \"Proud\":", "  Morale 120 \x1A 100 (120 is outside 0 to 100)", "  Status 3 \x1A Broken"}},
  };
  // Each case writes and reads the game anew, so no edit carries over to the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    c.edit(dialog());
    // Nothing here commits the unit fields, so the case with morale 33 passes only if building the
    // rows takes in the text still in the line.
    const Lines lines = editor::TChangesRows().Lines();
    EXPECT_EQ(Edited(lines), c.lines);
    // Holds for the case without edits too: the bytes behind the title are listed apart and do not
    // count as a change.
    EXPECT_TRUE(SaveMadeTitle(lines));
    Close();
  }
}

TEST_F(ChangesTest, AnUnfinishedSaveUntilASaveAndNoChangesSinceIt) {
  Open();
  // As an opening leaves it when the journal's question went unanswered.
  gamedata::SavedGame.JournalKept = gamedata::KeptJournal::WholeOpening;
  dialog().GoldLine1->data = "4321";
  EXPECT_EQ(Edited(editor::TChangesRows().Lines()),
            (Lines{"The file holds a save that did not finish.", "Game:", "  Gold player 1 1234 \x1A 4321"}));
  // Saves over the file that was read. Afterwards the whole list is compared, not just its edited
  // part, so the save-made lines must be gone as well as the edit and the unfinished save.
  ASSERT_EQ(gamedata::WriteGame(path_, gamedata::SavedGame, editor::EditorGameValues()), gamedata::WriteResult::Ok);
  EXPECT_EQ(editor::TChangesRows().Lines(), Lines{"No changes since it was saved."}) << "nothing more a save writes";
}

TEST_F(ChangesTest, AnInvalidFieldKeepsTheWindowClosed) {
  Open();
  ui().Key(kbAltL)
      .Key(kbCtrlY)
      .Type("333")
      .Key(kbAltU)  // the list refuses the focus only at a key, so it is taken
      .Key(kbCtrlD)
      .Then([&] {
        // The box names the field and its range, and it comes up in place of the Changes window.
        EXPECT_EQ(BoxText(ui()), (std::vector<std::string>{"\"Morale\"", "Value not within range 0 to 100."}));
      })
      .Key(kbEnter)
      .Then([&] {
        // Once the box is closed there is still no window, and the focus is back on the field at
        // fault although Alt+U had moved it to the list.
        EXPECT_EQ(Window(), nullptr);
        EXPECT_EQ(dialog().current, dialog().MoraleLine);
      });
  ui().Run();
}

TEST_F(ChangesTest, UndoRedoAndRevertInTheWindow) {
  Open();
  // Reads the rows held by the open window instead of building new ones, so it shows whether the
  // window follows each step. It needs the window on top, since it uses Window() unchecked.
  const auto listed = [&] { return Edited(Window()->List->Rows().Lines()); };
  ui().Key(kbAlt1)
      .Key(kbCtrlY)
      .Type("4321")
      .Key(kbCtrlD)
      .Then([&] {
        // A failed ASSERT leaves just this lambda, which is enough to keep listed() below from
        // using a null window.
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(ui().Row(2).substr(0, 10), "\xBA  Game:  ");
        EXPECT_EQ(listed(), (Lines{"Game:", "  Gold player 1 1234 \x1A 4321"}));
      })
      .Key(kbAltU)
      .Then([&] {
        // Undo has to reach both places: the window's list and the line in the editor beneath it.
        EXPECT_EQ(listed(), Lines{"No changes since the file was read."});
        EXPECT_EQ(dialog().GoldLine1->data, "1234");
      })
      .Key(kbAltR)
      .Then([&] { EXPECT_EQ(dialog().GoldLine1->data, "4321"); })
      .Key(kbAltE)
      .Then([&] { EXPECT_TRUE(test::BoxReads(ui(), "Discard the changes to " + path_ + "?")); })
      .Key(kbEnter)  // Cancel has the focus
      .Then([&] { EXPECT_EQ(dialog().GoldLine1->data, "4321"); })
      .Key(kbAltE)
      .Key(kbAltY)
      .Then([&] {
        // After the confirmed revert the list, the field and the modified flag all agree that the
        // game is as it was read.
        EXPECT_EQ(listed(), Lines{"No changes since the file was read."});
        EXPECT_EQ(dialog().GoldLine1->data, "1234");
        EXPECT_FALSE(common::GameModified);
      })
      .Key(kbAltU)  // the revert is a step
      .Then([&] { EXPECT_EQ(dialog().GoldLine1->data, "4321"); })
      .Key(kbEnter)  // OK, the list having the focus
      .Then([&] { EXPECT_EQ(Window(), nullptr); });
  ui().Run();
  // Undo, redo and revert work on the game in memory, so the file must still hold the bytes the
  // fixture built.
  EXPECT_EQ(fixtures::ReadFileBytes(path_), built_.bytes) << "nothing was written";
}

}  // namespace
}  // namespace editortest
