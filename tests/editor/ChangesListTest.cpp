// The changes between the file and the game as a save would write it, for
// edits made through the editor's own controls.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "controls/LongInputLine.h"
#include "controls/WordInputLine.h"
#include "editor/MovedCheckBox.h"
#include "editor/SideButtons.h"
#include "editor/StatusButtons.h"
#include "editor/UnitFields.h"
#include "editor/UnitListBox.h"
#include "editor/UnitNameLine.h"
#include "gamedata/GameChanges.h"
#include "gamedata/GamePatch.h"
#include "platform/views/InputLine.h"

namespace editortest {
namespace {

class ChangesListTest : public EditorTest {
 protected:
  // Commits the unit fields and lists the changes a save would make now.
  gamedata::TGameChanges Changes() {
    editor::CommitEditorFields();
    const auto& game = gamedata::SavedGame;
    image_ = gamedata::SaveImage(game, editor::EditorGameValues());
    EXPECT_FALSE(image_.empty());
    return gamedata::GameChanges({&game, &game.File.Bytes}, {&game, &image_});
  }
  static std::vector<std::string> Lines(const std::vector<gamedata::TFieldChange>& changes) {
    std::vector<std::string> lines;
    for (const auto& c : changes) lines.push_back(gamedata::ChangeLine(c));
    return lines;
  }
  std::vector<std::uint8_t> image_;
};

// Only the fields of a unit that was shown are held to their ranges, and
// the list says so.
TEST_F(ChangesListTest, AUnitShownHasItsValuesHeldToTheFields) {
  Open();
  EXPECT_TRUE(Changes().Changes.empty());
  editor::UnitList->FocusItem(5);  // Proud: morale 120, status 3
  editor::UnitList->FocusItem(0);
  const std::string arrow(1, gamedata::kChangeArrow);
  EXPECT_EQ(Lines(Changes().Changes),
            (std::vector<std::string>{
                "Player 1, unit 6 \"Proud\": Morale 120 " + arrow + " 100 (120 is outside 0 to 100)",
                "Player 1, unit 6 \"Proud\": Status 3 " + arrow + " Broken"}));
}

// Edits at random through the controls: every byte the save would change
// lies in a listed change.
TEST_F(ChangesListTest, RandomEditsThroughTheControlsAreAllListed) {
  std::mt19937 rng(23);
  const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const auto number = [&pick](int n) { return std::to_string(pick(n)); };
  std::size_t listedChanges = 0;
  for (int round = 0; round < 40; ++round) {
    Open();
    auto& d = dialog();
    for (int step = 0; step < 12; ++step) {
      switch (pick(10)) {
        case 0: d.SideButtons->Press(pick(2)); break;
        case 1: editor::UnitList->FocusItem(pick(editor::UnitList->range)); break;
        case 2: d.MoraleLine->data = number(101); break;
        case 3: d.ExperienceLine->data = number(600); break;
        case 4:
          d.DeadLine->data = number(16);
          d.WoundsLine->data = number(16);
          break;
        case 5:
          d.ColumnLine->data = number(65536);
          d.RowLine->data = number(65536);
          break;
        case 6: d.MovedBox->Press(0); break;
        case 7: d.StatusButtons->Press(pick(4)); break;
        case 8: d.UnitNameLine->data = std::string(static_cast<std::size_t>(1 + pick(28)), 'u'); break;
        default:
          d.GoldLine1->data = number(100000);
          d.TitleLine->data = std::string(static_cast<std::size_t>(pick(29)), 't');
          d.TurnLine->data = number(31);
          break;
      }
    }
    const gamedata::TGameChanges changes = Changes();
    listedChanges += changes.Changes.size();
    const auto& file = gamedata::SavedGame.File.Bytes;
    ASSERT_EQ(image_.size(), file.size());
    std::vector<bool> listed(file.size(), false);
    for (const auto* list : {&changes.Changes, &changes.SaveMade})
      for (const auto& c : *list)
        for (std::uint64_t i = c.Pos; i < c.Pos + c.Size; ++i) listed[i] = true;
    for (std::size_t i = 0; i < file.size(); ++i)
      ASSERT_TRUE(listed[i] || image_[i] == file[i]) << "round " << round << ": byte " << i << " not listed";
    Close();
  }
  EXPECT_GT(listedChanges, 40u);  // the edits did reach the game
}

}  // namespace
}  // namespace editortest
