// The editor dialog: where its controls stand on 25 and 50 rows, the Tab
// order, and what it shows of the game-wide values.
#include <gtest/gtest.h>

#include <string>


#include "DialogLayout.h"
#include "EditorFixture.h"
#include "common/Commands.h"
#include "controls/LongInputLine.h"
#include "controls/WordInputLine.h"
#include "editor/MovedCheckBox.h"
#include "editor/SideButtons.h"
#include "editor/StatusButtons.h"
#include "editor/UnitListBox.h"
#include "editor/UnitNameLine.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/Button.h"
#include "platform/views/StaticText.h"

namespace editortest {
namespace {

// Within this unnamed namespace it hides the Placed of DialogLayout.h. Here a text is compared
// with the screen itself, not a view with its bounds.
struct Placed {
  const char* text;
  int column, row;  // on the screen
};

// The parameter is the number of screen rows.
class GameDialogLayout : public EditorTest, public testing::WithParamInterface<int> {};

TEST_P(GameDialogLayout, ControlsAtTheirRowsAndTheLineOnRow7) {
  const int height = GetParam();
  Open(FixtureGame(), height);
  ui().Run();
  // A dialog point (x, y) shows at screen column x - 1, row y; labels and
  // clusters start their text one column in, input lines too.
  const Placed placed[] = {
      {"GAME1.SAV", 2, 1},        {"Campaign", 17, 1},       {"Difficulty", 42, 1},
      {"Gold", 36, 2},            {"( ) -2", 42, 2},         {"Level", 35, 3},
      {"Battle of the Fixtures", 3, 3},                      {"Turn", 2, 5},
      {"7", 8, 5},                {"of 30", 12, 5},          {"Gold", 19, 5},
      {"1234", 25, 5},            {"5678", 34, 5},           {"Plyr 1", 24, 6},
      {"Plyr 2", 33, 6},          {"Research", 50, 5},       {"Characters", 65, 5},
      {"Side", 2, 8},             {"(\x07) Plyr 1", 8, 8},   {"Units", 13, 9},
      {"Name", 35, 8},            {"Knights", 42, 8},        {" Knights", 1, 10},
      {" Archers", 1, 11},        {"\x1E", 31, 10},          {"Type", 36, 10},
      {"\x02 Black Knights", 45, 10},                        {"Item", 36, 12},
      {"Magical Axe", 45, 12},    {"Moved", 36, 14},         {"[ ]", 43, 14},
      {"  0 kills", 52, 14},      {"Regular", 65, 14},       {"Morale", 35, 16},
      {"80", 43, 16},             {"Experience", 51, 16},    {"150", 63, 16},
      {"Dead", 37, 18},           {"Wounds/Damage", 48, 18}, {"Column", 35, 20},
      {"3", 43, 20},              {"Row", 58, 20},           {"4", 63, 20},
      {"Status", 35, 22},         {"( ) Dead", 43, 22},      {"( ) Broken", 56, 23},
  };
  // The same table serves both heights, so none of these controls may move when the screen has
  // more rows. Just as many characters as the text has are compared, whatever follows it in the
  // row.
  for (const Placed& p : placed)
    EXPECT_EQ(ui().Row(p.row).substr(static_cast<std::size_t>(p.column), std::string(p.text).size()), p.text)
        << p.text << " on row " << p.row << ": " << ui().Row(p.row);
  EXPECT_EQ(ui().Row(7), std::string(80, '\xC4'));
  // The line is in the active frame colour, bright white on grey.
  for (int x = 0; x < 80; ++x) ASSERT_EQ(ui().Attr(x, 7), kFrameActiveAttr) << "column " << x;
  ExpectNoErrorColour(ui());
  // The list takes the rows that are left: 14 of 25, or 39 of 50. Starting at row 10 it ends at
  // row 23 or 48, the last but one.
  EXPECT_EQ(editor::UnitList->size.y, height - 11);
  EXPECT_EQ(editor::UnitList->MakeGlobal({0, 0}), (tv::TPoint{1, 10}));
  // The last list row is the screen's last but one; the bottom row stays empty.
  EXPECT_EQ(editor::UnitList->MakeGlobal({0, editor::UnitList->size.y - 1}).y, height - 2);
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, GameDialogLayout, testing::Values(25, 50),
                         [](const testing::TestParamInfo<int>& p) { return "Rows" + std::to_string(p.param); });

// When the screen changes its height, also through one too small for the
// editor, the editor looks as if it had been opened at the last height.
TEST_F(EditorTest, FollowsTheScreenHeight) {
  // At 8 or 3 rows, height - 11 is negative. A list that added each change of height to a size cut
  // off at 0 would go from 14 to 0 to 32 on the path 25, 8, 40, where a fresh opening gives 29.
  const std::vector<std::vector<int>> paths = {{25, 50}, {50, 25}, {25, 8, 40}, {25, 3, 30}};
  for (const std::vector<int>& heights : paths) {
    Open(FixtureGame(), heights.front());
    for (std::size_t i = 1; i < heights.size(); ++i) ui().Resize(80, heights[i]);
    ui().Run();
    // The rows are copied before Close() ends the screen they come from.
    const std::vector<std::string> resized = ui().Screen();
    Close();
    // A fresh editor at the last height is the reference, so the test needs no expected rows of
    // its own.
    Open(FixtureGame(), heights.back());
    const std::vector<std::string> opened = ui().Screen();
    ASSERT_EQ(resized.size(), opened.size());
    for (std::size_t y = 0; y < opened.size(); ++y)
      EXPECT_EQ(resized[y], opened[y]) << "row " << y << " after " << heights.front() << " rows";
    Close();
  }
}

// A roster that loses rows keeps the unit shown in view; the unit stays the
// one shown.
TEST_F(EditorTest, ShrinkingKeepsTheShownUnitInTheRoster) {
  Open(FixtureGame(), 25);
  // End goes to Proud, the sixth and last unit of player 1. On 13 rows the list keeps 13 - 11 = 2
  // rows, screen rows 10 and 11, and must scroll for Proud to stand in the second.
  ui().Key(screen::kbEnd).Resize(80, 13).Run();
  EXPECT_EQ(editor::CurrentUnit, &Record(10));
  EXPECT_EQ(editor::UnitList->size.y, 2);
  EXPECT_EQ(ui().Row(11).substr(1, 6), " Proud");
}

TEST_F(EditorTest, ScenarioShowsOnlyTheWordDifficulty) {
  auto spec = FixtureGame();
  spec.campaign = false;
  Open(spec);
  ui().Run();
  EXPECT_EQ(ui().Row(1).substr(17, 14), "Scenario/Arena");
  EXPECT_EQ(ui().Row(1).substr(42, 10), "Difficulty");
  EXPECT_EQ(ui().Row(2).find("-2"), std::string::npos);
  // Without a campaign both pointers are null, so code that uses them has to check first.
  EXPECT_EQ(dialog().GoldDifficulty, nullptr);
  EXPECT_EQ(dialog().LevelDifficulty, nullptr);
  EXPECT_FALSE(tv::TView::CommandEnabled(common::cmResearch));
}

// Starts from the title, so the first view noted is the one a single Tab reaches from there.
std::vector<tv::TView*> TabCycle(test::UiHarness& ui, editor::TGameDialog& d, int presses) {
  std::vector<tv::TView*> seen;
  d.TitleLine->Select();
  // The focus is noted after each Tab, giving one entry per press.
  for (int i = 0; i < presses; ++i) ui.Key(screen::kbTab).Then([&] { seen.push_back(d.current); });
  ui.Run();
  return seen;
}

TEST_F(EditorTest, TabOrderOfACampaignGame) {
  Open();
  auto& d = dialog();
  const auto views = d.Subviews();
  // Finds a button by its title, hot-key marks included. A title that is not there gives null,
  // which matches no focused view and so fails the comparison.
  const auto button = [&](const char* title) -> tv::TView* {
    for (tv::TView* v : views)
      if (auto* b = dynamic_cast<tv::TButton*>(v); b != nullptr && b->title == title) return b;
    return nullptr;
  };
  // Ends with the title, where TabCycle starts. With as many presses as entries, 21, the focus
  // goes round exactly once, and a control added to or missing from the order shifts the rest.
  const std::vector<tv::TView*> expected = {
      d.TurnLine,     d.GoldLine1,         d.GoldLine2,      d.GoldDifficulty, d.LevelDifficulty,
      button("~R~esearch"), button("Charact~e~rs"), d.SideButtons, editor::UnitList, d.UnitNameLine,
      button("T~y~pe"), d.ItemButton,       d.MovedBox,       d.MoraleLine,     d.ExperienceLine,
      d.DeadLine,     d.WoundsLine,        d.ColumnLine,     d.RowLine,        d.StatusButtons,
      d.TitleLine};
  EXPECT_EQ(TabCycle(ui(), d, static_cast<int>(expected.size())), expected);
}

TEST_F(EditorTest, TabOrderOfAScenarioGameSkipsTheDifficultyAndResearch) {
  auto spec = FixtureGame();
  spec.campaign = false;
  Open(spec);
  auto& d = dialog();
  // Five presses are enough to pass both gaps: the two difficulty clusters after the second gold
  // line, and Research before Characters.
  const auto seen = TabCycle(ui(), d, 5);
  // Guards the fixed indexes below.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0], d.TurnLine);
  EXPECT_EQ(seen[1], d.GoldLine1);
  EXPECT_EQ(seen[2], d.GoldLine2);
  EXPECT_EQ(dynamic_cast<tv::TButton*>(seen[3])->title, "Charact~e~rs");
  EXPECT_EQ(seen[4], d.SideButtons);
}

TEST_F(EditorTest, FilledFromTheGame) {
  Open();
  auto& d = dialog();
  EXPECT_EQ(d.TitleLine->data, "Battle of the Fixtures");
  EXPECT_EQ(d.TurnLine->data, "7");
  EXPECT_EQ(d.GoldLine1->data, "1234");
  EXPECT_EQ(d.GoldLine2->data, "5678");
  EXPECT_EQ(d.GoldDifficulty->value, 3);
  EXPECT_EQ(d.LevelDifficulty->value, 2);
  // The editor opens on player 1 and the first record, with the focus in the unit list and not in
  // the first field.
  EXPECT_EQ(editor::CurrentSide, gamedata::kPlayer1);
  EXPECT_EQ(editor::CurrentUnit, &Record(0));
  EXPECT_EQ(d.current, editor::UnitList);
  EXPECT_TRUE(tv::TView::CommandEnabled(common::cmResearch));
  EXPECT_TRUE(tv::TView::CommandEnabled(common::cmAssignType));
  ui().Run();
  // The stored values are the selected radio buttons: gold 3 is "1", level 2 is "0".
  EXPECT_NE(ui().Row(2).find("(\x07) 1"), std::string::npos) << ui().Row(2);
  EXPECT_NE(ui().Row(3).find("(\x07) 0"), std::string::npos) << ui().Row(3);
}

// length is the expected maxLen: as many digits as the limit has, but at least 2, so limit 0 still
// gives 2 and 150 gives 3.
struct TurnCase {
  std::uint8_t limit, turn;
  const char* ofText;
  int length;
  const char* shown;
};

TEST_F(EditorTest, TurnFieldFitsTheTurnLimit) {
  // In the first case turn 5 lies above the limit 0, so the field shows 0 instead of the stored
  // turn.
  const TurnCase cases[] = {
      {0, 5, "of 0", 2, "0"},
      {30, 7, "of 30", 2, "7"},
      {150, 123, "of 150", 3, "123"},
      {255, 255, "of 255", 3, "255"},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.ofText);
    auto spec = FixtureGame();
    spec.turnLimit = c.limit;
    spec.currentTurn = c.turn;
    Open(spec);
    ui().Run();
    EXPECT_EQ(dialog().TurnLine->maxLen, c.length);
    EXPECT_EQ(dialog().TurnLine->Max, c.limit);
    EXPECT_EQ(dialog().TurnLine->data, c.shown);
    // The limit may stand anywhere in the row, but the turn is looked for in columns 6 to 11
    // alone: with 255 of 255 the limit's digits would otherwise match as well.
    EXPECT_NE(ui().Row(5).find(c.ofText), std::string::npos);
    // The whole number is visible, so nothing is cut when it is written back.
    EXPECT_NE(ui().Row(5).substr(6, 6).find(c.shown), std::string::npos) << ui().Row(5);
    Close();
  }
}

TEST_F(EditorTest, FileNameShowsNameAndExtensionOnly) {
  Open();
  editor::ShowFileName("/a/very/deep/directory/QUICKSAV.SAV", dialog());
  EXPECT_EQ(dialog().FileNameText->GetText(), "QUICKSAV.SAV");
}

TEST_F(EditorTest, FileAndTypeNamesShowAsTheyAre) {
  // A carriage return or a leading character 3 in a name neither breaks
  // nor centres it.
  auto types = FixtureTypes();
  // Type 0 belongs to Knights, the unit shown first, so the changed name appears on the type
  // button without a further step.
  types[0].name = "Ice\rGuard";
  const std::string equipPath = dir_ + "/MAGEQUIP.DAT";
  // Replaces the table that SetUp() read, and does so before Open(), so the editor is filled with
  // the new name.
  fixtures::WriteFileBytes(equipPath, fixtures::BuildEquipmentTable(types));
  ASSERT_EQ(gamedata::ReadEquipmentTable(equipPath, gamedata::EquipmentTable), 0);
  Open();
  // The escape ends at X, which is no hexadecimal digit, so the name begins with the single
  // character 3.
  editor::ShowFileName("/games/\x03X.SAV", dialog());
  ui().Run();
  EXPECT_EQ(ui().Row(1).substr(2, 7), "\x03X.SAV ");
  EXPECT_EQ(ui().Row(10).substr(45, 12), "\x02 Ice\rGuard ");
}

TEST_F(EditorTest, AnotherGameReplacesTheEditor) {
  Open();
  // Reads the game again while the first editor is still open. Open() would not do here, as it
  // makes a new screen and there would be no old editor to replace.
  ASSERT_EQ(gamedata::ReadGame(path_, gamedata::SavedGame).Status, gamedata::LoadStatus::Ok);
  editor::OpenGameDialog();
  // Asks Editor() and not dialog(), which still holds the pointer taken by Open().
  EXPECT_NE(editor::Editor(), nullptr);
  int editors = 0;
  // Each cast that succeeds adds 1, so an old editor left on the desktop would make the count 2.
  for (tv::TView* v : ui().DeskTop().Subviews()) editors += dynamic_cast<editor::TGameDialog*>(v) != nullptr;
  EXPECT_EQ(editors, 1);
}

}  // namespace
}  // namespace editortest
