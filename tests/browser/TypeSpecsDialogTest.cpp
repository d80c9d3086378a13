// The specifications view: every value text for a type, values above 999
// shown whole, the spell caption, and stepping through the browser's list.
#include <gtest/gtest.h>

#include "BrowserFixture.h"
#include "browser/TypeSpecsDialog.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/Button.h"
#include "platform/views/StaticText.h"

namespace browsertest {
namespace {

using namespace screen;
using browser::TSpecsDialog;

// The dialog stands at column 32, centred on the 23 rows of the desktop:
// its point (x, y) is screen column 32 + x, row 3 + y.
constexpr int kLeft = 32;
constexpr int kTop = 3;

// FillSpecs works on a dialog that is not on the screen, so this test needs no script. Filling the
// same dialog a second time with another type also proves that old texts are replaced: the first
// ability goes from "Negates cavalry" to an empty text.
TEST_F(BrowserTest, FillSpecsGivesEveryValueText) {
  TSpecsDialog d;
  // A number stands right-aligned in three places with one more place for a mark or a blank, as in
  // "  9*" and "  5#". A longer number widens the text instead of being cut: 65535 with its mark
  // takes six characters.
  struct Text {
    tv::TStaticText* view;
    const char* knights;
    const char* wizard;
  } const texts[] = {
      {d.NameText, "Knights", "Wizard"},
      {d.ClassText, "Archer", "Spellcaster"},
      {d.AlignmentText, "Evil", "Good"},
      {d.RaceText, "Mortal", "Mortal"},
      {d.MoveModeText, "Cavalry", "Open"},
      {d.GradeText, "  2 ", "  3 "},
      {d.MeleeText, "  9*", "  1 "},
      {d.MissileText, "  5#", "  3 "},
      {d.SkirmishText, "  0 ", "  0 "},
      {d.SiegeText, "65535*", "  0 "},
      {d.MovementText, "  3 ", "  2 "},
      {d.SearchRangeText, "  2 ", "  0 "},
      {d.ArmorText, "  4 ", "  1 "},
      {d.LifeText, " 15 ", "  0 "},
      {d.AttacksText, "  2 ", "  0 "},
      {d.MagicDefenseText, "  7 ", "  0 "},
      {d.CostText, "1200 ", "  0 "},
      {d.Ability1Text, "Negates cavalry", ""},
      {d.Ability2Text, "", ""},
      {d.Ability3Text, "Vulnerable to magic", ""},
      {d.SpellText, "", "Fire storm"},
  };
  // FillSpecs also sets the global SpecsClass, which the test reads after each call: 3 for this
  // archer, then 9 for the spellcaster.
  FillSpecs(d, KeyOfRecord(0));
  for (const Text& t : texts) EXPECT_EQ(t.view->GetText(), t.knights);
  EXPECT_FALSE(d.SpellLabel->GetState(tv::sfVisible));
  EXPECT_EQ(browser::SpecsClass, 3);
  FillSpecs(d, KeyOfRecord(7));
  for (const Text& t : texts) EXPECT_EQ(t.view->GetText(), t.wizard);
  // The second type has a spell, so the caption hidden by the first call has to come back.
  EXPECT_TRUE(d.SpellLabel->GetState(tv::sfVisible));
  EXPECT_EQ(browser::SpecsClass, 9);
}

TEST_F(BrowserTest, TheViewShowsLongValuesWholeAndTheSpellCaptionOnlyWithASpell) {
  Screen();
  Browse(true)
      .Then([&] { FocusRecord(0); })
      .Key(kbEnter)
      .Then([&] {
        // Takes dialog coordinates and reads n characters of the screen, so the expected texts can
        // be checked against the dialog's own layout.
        const auto at = [&](int x, int y, std::size_t n) {
          return ui().Row(kTop + y).substr(static_cast<std::size_t>(kLeft + x), n);
        };
        EXPECT_EQ(at(0, 0, 1), "\xC9") << "the frame's corner";
        EXPECT_NE(ui().Row(kTop).find(" Specifications "), std::string::npos);
        EXPECT_EQ(at(4, 2, 28), "Knights             Evil    ");
        EXPECT_EQ(at(4, 3, 28), "Archer              Grade  2");
        // The value begins at x 14 here and in the melee row below. "  9*" ends at x 17, while
        // "65535*" runs on to x 19, so the view must leave at least two columns free after the
        // usual four.
        EXPECT_EQ(at(4, 6, 17), "Siege     65535* ");
        EXPECT_EQ(at(4, 7, 17), "Melee       9*   ");
        EXPECT_EQ(at(4, 8, 17), "Missile     5#   ");
        EXPECT_EQ(at(4, 10, 16), "Armor       4   ");
        // The cost begins at x 40, as life does, and its fourth digit moves the trailing blank one
        // column to the right.
        EXPECT_EQ(at(24, 11, 21), "Cost            1200 ");
        EXPECT_EQ(at(24, 6, 19), "Life             15");
        EXPECT_EQ(at(4, 12, 38), "Negates cavalry" + std::string(23, ' '));
        // The row holds the empty second ability from x 4 and would hold the caption from x 24.
        // The 38 blanks cover both.
        EXPECT_EQ(at(4, 13, 38), std::string(38, ' ')) << "no spell caption";
        EXPECT_EQ(at(4, 14, 38), "Vulnerable to magic" + std::string(19, ' '));
      })
      .Key(kbEsc)
      .Then([&] { FocusRecord(7); })
      .Key(kbEnter)
      .Then([&] {
        EXPECT_EQ(ui().Row(kTop + 13).substr(kLeft + 24, 6), "Spell:");
        EXPECT_EQ(ui().Row(kTop + 14).substr(kLeft + 24, 10), "Fire storm");
      })
      .Keys({kbEsc, kbEsc});
  ui().Run();
}

// The Prev and Next buttons of the open view.
tv::TButton* StepButton(test::UiHarness& ui, std::uint16_t command) {
  auto* view = dynamic_cast<tv::TGroup*>(ui.App().TopView());
  if (view == nullptr) return nullptr;
  return dynamic_cast<tv::TButton*>(view->FirstThat([command](tv::TView* v) {
    auto* b = dynamic_cast<tv::TButton*>(v);
    return b != nullptr && b->command == command;
  }));
}

// The table is one continuous walk: each row starts where the row before it left the view, so rows
// can't be reordered or removed alone.
TEST_F(BrowserTest, StepsStopAtBothEndsWithTheButtonsDisabledThere) {
  struct Step {
    std::uint16_t key;
    // Index into the list and into the names checked below. It stays the same when a key is
    // pressed at an end, as with kbDown at 3.
    int focused;  // in the archers: Bowmen, Knight, Knights, archers
    bool prev, next;
  } const steps[] = {
      {kbNoKey, 0, false, true}, {kbUp, 0, false, true},   {kbPgUp, 0, false, true},
      {kbAltP, 0, false, true},  {kbDown, 1, true, true},  {kbPgDn, 2, true, true},
      {kbAltN, 3, true, false},  {kbDown, 3, true, false}, {kbPgDn, 3, true, false},
      {kbAltN, 3, true, false},  {kbAltP, 2, true, true},  {kbUp, 1, true, true},
  };
  Open();
  Browse(false).Then([&] { Browser()->List->FocusItem(0); }).Key(kbEnter);
  // The steps are only queued here and played by Run after the loop. The lambdas refer to entries
  // of the table, which outlives Run.
  for (const Step& s : steps) {
    // The first row presses nothing and checks the state in which the view opens.
    if (s.key != kbNoKey) ui().Key(s.key);
    ui().Then([&] {
      SCOPED_TRACE(testing::Message() << "key " << s.key << " to " << s.focused);
      auto* view = dynamic_cast<TSpecsDialog*>(ui().App().TopView());
      ASSERT_NE(view, nullptr);
      // A command's state and its button's disabled flag are kept separately, so both are checked
      // after each step.
      EXPECT_EQ(tv::TView::CommandEnabled(common::cmSpecsPrev), s.prev);
      EXPECT_EQ(tv::TView::CommandEnabled(common::cmSpecsNext), s.next);
      EXPECT_EQ(StepButton(ui(), common::cmSpecsPrev)->GetState(tv::sfDisabled), !s.prev);
      EXPECT_EQ(StepButton(ui(), common::cmSpecsNext)->GetState(tv::sfDisabled), !s.next);
      const char* names[] = {"Bowmen", "Knight", "Knights", "archers"};
      EXPECT_EQ(view->NameText->GetText(), names[s.focused]);
    });
  }
  // The walk ends on entry 1, and closing the view must leave the browser's focus there.
  ui().Key(kbEsc).Then([&] { EXPECT_EQ(Browser()->List->focused, 1); }).Key(kbEsc);
  ui().Run();
}

TEST_F(BrowserTest, ASingleEntryDisablesBothSteps) {
  Screen();
  // After these keys Enter opens Lancers as the list's single entry. Down and Up then have nowhere
  // to go and must leave the same name showing.
  Browse(true).Key(kbAltD).Keys({kbDown, kbDown, kbDown, kbDown, kbDown}).Key(kbAltC).Key(kbEnter);
  ui().Keys({kbDown, kbUp}).Then([&] {
    auto* view = dynamic_cast<TSpecsDialog*>(ui().App().TopView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->NameText->GetText(), "Lancers");
    EXPECT_FALSE(tv::TView::CommandEnabled(common::cmSpecsPrev));
    EXPECT_FALSE(tv::TView::CommandEnabled(common::cmSpecsNext));
  });
  ui().Keys({kbEsc, kbEsc});
  ui().Run();
}

TEST_F(BrowserTest, ThreeStepsForwardMoveTheBrowsersFocusThreeOn) {
  Screen();
  // Starting at entry 2, Alt+N, Down and Alt+N lead through 3 and 4 to 5. The Esc closes only the
  // view, as the check that follows needs the browser still open.
  Browse(true).Then([&] { Browser()->List->FocusItem(2); }).Key(kbAltE).Keys({kbAltN, kbDown, kbAltN}).Key(kbEsc);
  ui().Then([&] {
        ASSERT_NE(Browser(), nullptr);
        EXPECT_EQ(Browser()->List->focused, 5);
      })
      .Key(kbEsc);
  ui().Run();
}

TEST_F(BrowserTest, ADoubleClickOnAnEntryShowsItsSpecifications) {
  Screen();
  Browse(true)
      .DoubleClick(8, 4)  // the second entry
      .Then([&] {
        auto* view = dynamic_cast<TSpecsDialog*>(ui().App().TopView());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->NameText->GetText(), "Ogre Warband");
      })
      .Keys({kbEsc, kbEsc});
  // The first of the two Esc keys closes the view and the second the browser, which lets Run come
  // to its end.
  ui().Run();
}

}  // namespace
}  // namespace browsertest
