// The Research Funding dialog: its layout, hidden cells and grades, what OK
// and Cancel leave in the funding, and the fields' range message.
#include <gtest/gtest.h>

#include "DialogLayout.h"
#include "EditorFixture.h"
#include "editor/ResearchDialog.h"
#include "platform/screen/KeyCodes.h"

namespace editortest {
namespace {

using screen::kbEnter;
using screen::kbEsc;

// The dialog runs on the application: its point (x, y) is screen (9 + x, 1 + y).
constexpr int kLeft = 9;
// The dialog is 62 by 23, which leaves 9 columns at each side and 1 row above and below on a
// screen of 80 by 25.
constexpr int kTop = 1;
// Ten unit rows of four columns, numbered row by row: cell = 4 * row + column. Cavalry is row 4
// and Beast column 2, so their cell is 18.
constexpr int kCells = 40;

// The tildes mark the letter that, pressed with Alt, moves to the row's first field: Alt+C goes to
// Cavalry.
const char* const kLabels[] = {"~H~eavy infantry", "~L~ight infantry", "~S~kirmishers", "~A~rchers",
                               "~C~avalry",        "Li~g~ht cavalry",  "S~k~y Hunters",  "~B~ombardiers",
                               "Siege ~E~ngines",  "S~p~ellcasters"};
// The left edges line the labels up at the right: 16 minus the length of the text without tildes,
// so Archers with 7 letters starts at 9.
const int kLabelX[] = {2, 2, 5, 9, 9, 3, 5, 5, 3, 4};
// The fundable cells, by row: bit k for column k.
const unsigned kShown[] = {0xF, 1, 1, 1, 0xF, 1, 0xF, 0xB, 0x9, 1};

// For cell 30 the row is 7 and the column 2; 0xB has bit 2 clear, so the cell is hidden.
bool Shown(int cell) { return (kShown[cell / 4] >> (cell % 4) & 1u) != 0; }
// Fields are 7 columns apart, and 2 rows apart because the grades stand between them. Cell 18 is
// at column 9 + 19 + 14 = 42 and row 1 + 2 + 8 = 11.
int FieldColumn(int cell) { return kLeft + 19 + 7 * (cell % 4); }  // on the screen
int FieldRow(int cell) { return kTop + 2 + 2 * (cell / 4); }

class ResearchTest : public EditorTest {
 protected:
  void RunDialog() { ui().Then([] { editor::EditResearch(); }); }
  editor::TResearchDialog* Running() { return dynamic_cast<editor::TResearchDialog*>(ui().App().TopView()); }
  // The field of a cell: the controls run headings, then per row the field of
  // column 0, its label and the fields of columns 1 to 3.
  tv::TView* Field(int cell) {
    const auto views = Controls(*Running());
    const int row = cell / 4, column = cell % 4;
    // Skips the 4 headings and 5 controls for each earlier row. Beyond column 0 the label adds one
    // more: cell 18 is at 4 + 20 + 3 = 27.
    return views[static_cast<std::size_t>(4 + 5 * row + (column == 0 ? 0 : column + 1))];
  }
  // A reference to the loaded game's own amounts, indexed by cell, so it shows what the dialog has
  // written back.
  static auto& Funding() { return gamedata::SavedGame.ResearchFunding; }
  // The text a shown field holds on the screen.
  std::string FieldText(int cell) {
    // The text starts one column inside the field and has up to 3 digits. With all three in use no
    // blank is found, and the whole piece is returned.
    std::string text = ui().Row(FieldRow(cell)).substr(static_cast<std::size_t>(FieldColumn(cell) + 1), 3);
    return text.substr(0, text.find(' '));
  }
};

TEST_F(ResearchTest, LayoutHiddenCellsAndTabOrder) {
  Open();
  RunDialog();
  ui().Then([&] {
    editor::TResearchDialog* d = Running();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetBounds(), (tv::TRect(9, 1, 71, 24)));
    EXPECT_EQ(ui().Row(kTop).substr(kLeft + 22, 18), " Research Funding ");
    using tv::TRect;
    std::vector<Placed> expected = {{Kind::Text, TRect(18, 1, 24, 2), "Mortal"},
                                    {Kind::Text, TRect(26, 1, 31, 2), "Magic"},
                                    {Kind::Text, TRect(33, 1, 38, 2), "Beast"},
                                    {Kind::Text, TRect(40, 1, 45, 2), "Mech"}};
    // Each label follows the field of column 0, because ExpectLayout requires a label to be linked
    // to the control just before it. Number fields have no text of their own there, hence the
    // empty strings.
    for (int r = 0; r < 10; ++r) {
      const int y = 2 + 2 * r;
      expected.push_back({Kind::Number, TRect(19, y, 24, y + 1), ""});
      expected.push_back({Kind::Label, TRect(kLabelX[r], y, 17, y + 1), kLabels[r]});
      for (int k = 1; k < 4; ++k) expected.push_back({Kind::Number, TRect(19 + 7 * k, y, 24 + 7 * k, y + 1), ""});
    }
    expected.push_back({Kind::Button, TRect(48, 19, 58, 21), "~O~K"});
    expected.push_back({Kind::Button, TRect(48, 16, 58, 18), "Cancel"});
    ExpectLayout(*d, expected);
    // 40 amounts of 4 bytes. The hidden fields count too, so the data keeps the layout of the
    // whole funding table.
    EXPECT_EQ(d->DataSize(), 160u);
    for (int cell = 0; cell < kCells; ++cell) {
      auto* field = dynamic_cast<controls::TLongInputLine*>(Field(cell));
      // Hidden cells have a field like the others, with the same limits, but it is not visible.
      EXPECT_EQ(field->GetState(tv::sfVisible), Shown(cell)) << "cell " << cell;
      EXPECT_EQ(field->maxLen, 3);
      EXPECT_EQ(field->Max, 999);
    }
    EXPECT_EQ(d->current, Field(0));
  });
  // Tab runs through the shown cells in cell order, then OK and Cancel.
  std::vector<tv::TView*> seen;
  // 22 cells are shown: 21 Tabs go through those after cell 0, two more to OK and Cancel, and the
  // 24th returns to cell 0.
  for (int i = 0; i < 24; ++i) ui().Key(screen::kbTab).Then([&] { seen.push_back(Running()->current); });
  ui().Then([&] {
    std::vector<tv::TView*> expected;
    for (int cell = 1; cell < kCells; ++cell)
      if (Shown(cell)) expected.push_back(Field(cell));
    const auto views = Controls(*Running());
    // OK and Cancel are the last two controls inserted.
    expected.push_back(views[views.size() - 2]);
    expected.push_back(views.back());
    expected.push_back(Field(0));
    EXPECT_EQ(seen, expected);
  });
  ui().Key(screen::kbAltC).Then([&] { EXPECT_EQ(Running()->current, Field(16)); });  // Cavalry, Mortal
  ui().Key(kbEsc);
  ui().Run();
}

TEST_F(ResearchTest, GradesUnderTheShownFieldsAndTheLegend) {
  auto spec = FixtureGame();
  for (int cell = 0; cell < kCells; ++cell) {
    // A cell has two grades side by side, yours and then the enemy's. The remainders keep them to
    // one digit, and the shift by 3 makes them differ, so swapped grades would show: cell 8 gets
    // 8/1.
    spec.researchGrades[static_cast<std::size_t>(2 * cell)] = static_cast<std::uint8_t>(cell % 10);
    spec.researchGrades[static_cast<std::size_t>(2 * cell + 1)] = static_cast<std::uint8_t>((cell + 3) % 10);
  }
  spec.researchGrades[2 * 18] = 3;  // Cavalry, Beast: 3/1
  spec.researchGrades[2 * 18 + 1] = 1;
  spec.researchGrades[2 * 24] = 10;   // Bombardiers, Mortal: grades no game has
  spec.researchGrades[2 * 24 + 1] = 250;
  Open(spec);
  RunDialog();
  ui().Then([&] {
    for (int cell = 0; cell < kCells; ++cell) {
      SCOPED_TRACE("cell " + std::to_string(cell));
      // The grades are on the row under the field, lined up with its digits.
      const int x = FieldColumn(cell) + 1, y = FieldRow(cell) + 1;
      std::string text = ui().Row(y).substr(static_cast<std::size_t>(x), 3);
      if (!Shown(cell)) {
        // Hidden cells were given grades as well, yet nothing of them may appear.
        EXPECT_EQ(text, "   ");
        continue;
      }
      std::string expected = {static_cast<char>('0' + cell % 10), '/', static_cast<char>('0' + (cell + 3) % 10)};
      if (cell == 18) expected = "3/1";
      // Neither 10 nor 250 fits in one digit, and both show as a question mark.
      if (cell == 24) expected = "?/?";
      EXPECT_EQ(text, expected);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(ui().Attr(x + i, y), kLabelAttr);
    }
    EXPECT_EQ(ui().Row(kTop + 3).substr(kLeft + 45, 14), "\x1BGrade reached");
    EXPECT_EQ(ui().Row(kTop + 4).substr(kLeft + 48, 11), "(You/Enemy)");
    // The loops cover exactly the 14 and 11 characters of the two legend lines, which share the
    // colour of the labels.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(ui().Attr(kLeft + 45 + i, kTop + 3), kLabelAttr);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(ui().Attr(kLeft + 48 + i, kTop + 4), kLabelAttr);
    ExpectNoErrorColour(ui());
  });
  ui().Key(kbEsc);
  ui().Run();
}

TEST_F(ResearchTest, OkWithoutAChangeLeavesTheGameUnchanged) {
  Open();  // all amounts 0
  RunDialog();
  ui().Then([&] {
    for (int cell = 0; cell < kCells; ++cell) {
      // Hidden fields are left out because FieldText reads from the screen, where they show
      // nothing.
      if (Shown(cell)) {
        EXPECT_EQ(FieldText(cell), "0") << "cell " << cell;
      }
    }
  });
  ui().Key(kbEnter);
  ui().Run();
  // Closing with OK does not by itself mark the game as modified; the amounts have to differ.
  EXPECT_FALSE(common::GameModified);
  EXPECT_EQ(Funding(), (std::array<std::int32_t, 40>{}));
}

TEST_F(ResearchTest, AChangedAmountReachesItsCellOnOkOnly) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    Open();
    RunDialog();
    // Alt+C goes to cell 16 and two Tabs move on to cell 18. Both rounds use the same keys except
    // for the last one.
    ui().Key(screen::kbAltC).Keys({screen::kbTab, screen::kbTab}).Type("250").Key(ok ? kbEnter : kbEsc);
    ui().Run();
    std::array<std::int32_t, 40> expected{};
    if (ok) expected[18] = 250;  // Cavalry, Beast
    // After Esc all amounts must still be 0, including the one typed over.
    EXPECT_EQ(Funding(), expected);
    EXPECT_EQ(common::GameModified, ok);
    Close();
  }
}

TEST_F(ResearchTest, AmountsAreHeldWithinRangeAndHiddenCellsKeepTheirs) {
  auto spec = FixtureGame();
  spec.funding[0] = 5000;    // shown
  spec.funding[1] = 250;     // shown
  spec.funding[5] = 1200;    // hidden
  spec.funding[6] = 640;     // hidden
  spec.funding[39] = 999;    // hidden
  Open(spec);
  RunDialog();
  ui().Then([&] {
    // 5000 is lowered to the maximum as soon as the dialog shows it, before OK.
    EXPECT_EQ(FieldText(0), "999");
    EXPECT_EQ(FieldText(1), "250");
  });
  ui().Key(kbEnter);
  ui().Run();
  std::array<std::int32_t, 40> expected{};
  expected[0] = 999;
  expected[1] = 250;
  // The limit applies to hidden amounts too: 1200 becomes 999, while 640 and 999 are within range
  // and come back as they were.
  expected[5] = 999;
  expected[6] = 640;
  expected[39] = 999;
  EXPECT_EQ(Funding(), expected);
  // Nothing was typed, but lowering cells 0 and 5 changed the funding, and that counts as a
  // modification.
  EXPECT_TRUE(common::GameModified);
}

TEST_F(ResearchTest, AnEmptyFieldShowsTheRangeMessageAndKeepsTheDialogOpen) {
  // The keys that lead to a field, its cell, and the first line of the message, which names the
  // field by its label.
  struct EmptyCase {
    const char* what;
    std::vector<std::uint16_t> reach;
    int cell;
    const char* firstLine;
  } const cases[] = {
      {"a Mortal field", {screen::kbAltS}, 8, "\"Skirmishers\""},
      {"another column", {screen::kbAltH, screen::kbTab}, 1, ""},
  };
  for (const EmptyCase& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    RunDialog();
    for (std::uint16_t key : c.reach) ui().Key(key);
    // Ctrl+Y empties the field, and Enter then tries to close with OK. An empty field does not
    // count as 0, so the range message appears.
    ui().Key(screen::kbCtrlY).Key(kbEnter).Then([&] {
      EXPECT_EQ(BoxText(ui()), (std::vector<std::string>{c.firstLine, "Value not within range 0 to 999"}));
    });
    ui().Key(kbEnter).Then([&] {
      // Checked first because Field looks the control up in the running dialog.
      ASSERT_NE(Running(), nullptr);
      EXPECT_EQ(Running()->current, Field(c.cell));
    });
    // Esc can leave although the field is still empty, and the game stays unmodified.
    ui().Key(kbEsc);
    ui().Run();
    EXPECT_FALSE(common::GameModified);
    Close();
  }
}

}  // namespace
}  // namespace editortest
