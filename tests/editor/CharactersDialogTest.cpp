// The Edit Characters dialog: its layout and keys, the names and advantages
// it shows, and what OK and Cancel leave in the character block.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "DialogLayout.h"
#include "EditorFixture.h"
#include "editor/CharactersDialog.h"
#include "platform/screen/KeyCodes.h"

namespace editortest {
namespace {

using screen::kbEnter;
using screen::kbEsc;

// The dialog is centred on the desktop: its point (x, y) is screen (5 + x, 2 + y).
constexpr int kLeft = 5;
constexpr int kTop = 2;
// The name lines are in row 3 of the dialog.
constexpr int kNameRow = kTop + 3;
constexpr int kName1Column = kLeft + 4;  // the first character of player 1's name
// The two players' bytes alternate. Player 1's first advantage is at 64 and player 2's eleventh at
// 64 + 20 + 1 = 85, the last byte of the 86-byte block.
constexpr std::size_t kAdvantages = 64;  // advantage k of player p at 64 + 2k + p

class CharactersTest : public EditorTest {
 protected:
  // Runs the dialog; what follows in the script goes to it.
  void RunDialog() { ui().Then([] { editor::EditCharacters(); }); }
  // Null when the top view is some other view, such as after the dialog has closed.
  editor::TCharactersDialog* Running() { return dynamic_cast<editor::TCharactersDialog*>(ui().App().TopView()); }
  // The character block as the fixture wrote it.
  fixtures::Bytes StoredBlock() const {
    // Taken from the bytes the fixture built and not from SavedGame, so a change the dialog makes
    // to the block can't slip into the expected value.
    const auto begin = built_.bytes.begin() + static_cast<std::ptrdiff_t>(built_.at.characterBlockPos);
    return fixtures::Bytes(begin, begin + 86);
  }
  // The block as it is now in memory, copied to the same type as StoredBlock so that the two
  // compare directly.
  static fixtures::Bytes Block() {
    const auto& b = gamedata::SavedGame.CharacterBlock;
    return fixtures::Bytes(b.begin(), b.end());
  }
  // "[X]" or "[ ]" of advantage k of player (0 or 1) on the screen.
  std::string Box(int player, int k) { return ui().Row(kTop + 6 + k).substr(kLeft + (player == 0 ? 10 : 44), 3); }
};

TEST_F(CharactersTest, LayoutDividerTabOrderAndHotKeys) {
  Open();
  RunDialog();
  ui().Then([&] {
    editor::TCharactersDialog* d = Running();
    ASSERT_NE(d, nullptr);
    // The desktop begins one row below the top of the screen, hence kTop - 1.
    EXPECT_EQ(d->GetBounds(), (tv::TRect(kLeft, kTop - 1, kLeft + 70, kTop + 20)));  // desktop coordinates
    using tv::TRect;
    // The order of the entries matters beyond the layout: the Tab check below takes OK and Cancel
    // as controls 10 and 11.
    ExpectLayout(*d, {
        {Kind::Text, TRect(14, 1, 30, 2), "Player 1"},
        {Kind::Input, TRect(3, 3, 33, 4), ""},
        {Kind::Label, TRect(3, 2, 19, 3), "~N~ame"},
        {Kind::Check, TRect(9, 6, 27, 17), "Fame"},
        {Kind::Label, TRect(9, 5, 23, 6), "~A~dvantages"},
        {Kind::Text, TRect(48, 1, 60, 2), "Player 2"},
        {Kind::Input, TRect(37, 3, 67, 4), ""},
        {Kind::Label, TRect(37, 2, 50, 3), "Na~m~e"},
        {Kind::Check, TRect(43, 6, 61, 17), "Fame"},
        {Kind::Label, TRect(43, 5, 61, 6), "A~d~vantages"},
        {Kind::Button, TRect(20, 18, 30, 20), "~O~K"},
        {Kind::Button, TRect(38, 18, 48, 20), "Cancel"},
    });
    EXPECT_EQ(d->NameLines[0]->maxLen, 28);
    EXPECT_EQ(d->AdvantageBoxes[1]->ItemText(10), "Dwarven");
    EXPECT_EQ(d->current, d->NameLines[0]);
    // The title is 17 wide with its blanks, and (70 - 17) / 2 gives column 26.
    EXPECT_EQ(ui().Row(kTop).substr(kLeft + 26, 17), " Edit Characters ");
    // The divider: column 35, rows 2 to 16, in the label colour.
    for (int y = 0; y < 21; ++y) {
      const screen::Cell cell = ui().CellAt(kLeft + 35, kTop + y);
      // The rows outside this range are checked too, so a divider that is too long fails as well
      // as one that is too short.
      if (y >= 2 && y <= 16) {
        EXPECT_EQ(cell.ch, 179) << "row " << y;
        EXPECT_EQ(cell.attr, kLabelAttr) << "row " << y;
      } else {
        EXPECT_NE(cell.ch, 179) << "row " << y;
      }
    }
    ExpectNoErrorColour(ui());
  });
  std::vector<tv::TView*> seen;
  const auto current = [&] { seen.push_back(Running()->current); };
  // Six tabs go once round the dialog: advantages 1, name 2, advantages 2, OK, Cancel and back to
  // name 1.
  for (int i = 0; i < 6; ++i) ui().Key(screen::kbTab).Then(current);
  for (std::uint16_t key : {screen::kbAltM, screen::kbAltA, screen::kbAltD, screen::kbAltN}) ui().Key(key).Then(current);
  // The comparison is part of the script because the expected pointers come from the dialog, which
  // has to be open still.
  ui().Then([&] {
    editor::TCharactersDialog* d = Running();
    const auto views = Controls(*d);
    const std::vector<tv::TView*> expected = {d->AdvantageBoxes[0], d->NameLines[1], d->AdvantageBoxes[1],
                                              views[10],            views[11],       d->NameLines[0],
                                              d->NameLines[1],      d->AdvantageBoxes[0], d->AdvantageBoxes[1],
                                              d->NameLines[0]};
    EXPECT_EQ(seen, expected);
  });
  ui().Key(kbEsc);
  ui().Run();
}

struct NameCase {
  const char* what;
  std::string stored;
  // Queues the keys that edit player 1's name; an empty function leaves it untouched.
  std::function<void(test::UiHarness&)> edit;
  const char* shown;                   // on the screen
  std::optional<std::string> written;  // the text written with its NUL; none: the field unchanged
};

TEST_F(CharactersTest, NamesAreWrittenBackOnlyWhenEdited) {
  // As long as the input line allows. The longer name has two more characters, which the line
  // can't show but which must survive OK when the name is not edited.
  const std::string name28 = "Ostrelle Vane of the Thornve";
  const std::string name30 = "Ostrelle Vane of the Thornveil";
  // The name is selected when the dialog opens, so typing replaces it and a single Backspace
  // clears it.
  const NameCase cases[] = {
      {"a 28-character name, untouched", name28, [](test::UiHarness&) {}, "Ostrelle Vane of the Thornve", std::nullopt},
      {"a 30-character name, untouched", name30, [](test::UiHarness&) {}, "Ostrelle Vane of the Thornve", std::nullopt},
      {"a 28-character name typed", "Vane", [](test::UiHarness& ui) { ui.Type("Abcdefghijklmnopqrstuvwxyz01"); },
       "Vane", "Abcdefghijklmnopqrstuvwxyz01"},
      {"a 30-character name retyped", name30, [](test::UiHarness& ui) { ui.Key(screen::kbBack).Type("Kor"); },
       "Ostrelle Vane of the Thornve", "Kor"},
      {"a cleared name", "Ostrelle", [](test::UiHarness& ui) { ui.Key(screen::kbCtrlY); }, "Ostrelle", ""},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto spec = FixtureGame();
    spec.characterP1 = c.stored;
    Open(spec);
    RunDialog();
    ui().Then([&] {
      // Compares 29 columns, one more than the line can hold, to prove that nothing follows the
      // 28th character. This runs before the edit is played.
      EXPECT_EQ(ui().Row(kNameRow).substr(kName1Column, 29), std::string(c.shown) + std::string(29 - std::string(c.shown).size(), ' '));
    });
    c.edit(ui());
    ui().Key(kbEnter);
    ui().Run();
    // OK marks the game as modified even when nothing was edited.
    EXPECT_TRUE(common::GameModified);
    fixtures::Bytes expected = StoredBlock();
    // An edited name is written with its NUL and nothing after it is cleared. "Kor" over
    // "Ostrelle..." changes four bytes and leaves "elle..." behind the NUL.
    if (c.written) {
      std::copy(c.written->begin(), c.written->end(), expected.begin());
      expected[c.written->size()] = 0;
    }
    EXPECT_EQ(Block(), expected);
    // Ends this case's game before the next one opens its own.
    Close();
  }
}

TEST_F(CharactersTest, AdvantagesShownFromTheBytesAndWrittenAsZeroOrOne) {
  auto spec = FixtureGame();
  // Clears the fixture's advantages, so that only the three set below can show as ticked.
  spec.advantages = {};
  spec.advantages[2 * 0] = 1;       // player 1, Fame
  spec.advantages[2 * 10] = 1;      // player 1, Dwarven
  // Shows that a byte other than 0 or 1 counts as ticked and is written back as 1.
  spec.advantages[2 * 5 + 1] = 2;   // player 2, Engineer, a value the game does not write
  Open(spec);
  RunDialog();
  ui().Then([&] {
    for (int k = 0; k < 11; ++k) {
      EXPECT_EQ(Box(0, k), k == 0 || k == 10 ? "[X]" : "[ ]") << "player 1, " << k;
      EXPECT_EQ(Box(1, k), k == 5 ? "[X]" : "[ ]") << "player 2, " << k;
    }
  });
  ui().Key(kbEnter);
  ui().Run();
  EXPECT_TRUE(common::GameModified);
  const auto& block = gamedata::SavedGame.CharacterBlock;
  for (std::size_t k = 0; k < 11; ++k) {
    EXPECT_EQ(block[kAdvantages + 2 * k], k == 0 || k == 10 ? 1 : 0) << "player 1, " << k;
    EXPECT_EQ(block[kAdvantages + 2 * k + 1], k == 5 ? 1 : 0) << "player 2, " << k;
  }
}

TEST_F(CharactersTest, TickingAnAdvantageOfPlayer2ChangesOnlyItsByte) {
  Open();
  RunDialog();
  // Alt+D goes to the first box of player 2, Down to the second, and Space ticks it.
  ui().Keys({screen::kbAltD, screen::kbDown, screen::kbSpace}).Then([&] { EXPECT_EQ(Box(1, 1), "[X]"); });
  ui().Key(kbEnter);
  ui().Run();
  fixtures::Bytes expected = StoredBlock();
  // Advantage 1 of player 2 is byte 64 + 2 + 1 = 67. Comparing the whole block shows that neither
  // the names nor player 1's bytes changed.
  expected[kAdvantages + 2 * 1 + 1] = 1;
  EXPECT_EQ(Block(), expected);
}

TEST_F(CharactersTest, CancelChangesNothing) {
  struct CloseCase {
    const char* what;
    std::vector<std::uint16_t> keys;
  } const cases[] = {
      {"Esc", {kbEsc}},
      {"the Cancel button", {screen::kbTab, screen::kbTab, screen::kbSpace}},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    RunDialog();
    // Changes a name and an advantage of each player first, so there is something for Cancel to
    // throw away.
    ui().Type("Someone else").Keys({screen::kbAltA, screen::kbSpace, screen::kbAltD, screen::kbSpace});
    for (std::uint16_t key : c.keys) ui().Key(key);
    ui().Run();
    EXPECT_EQ(Block(), StoredBlock());
    EXPECT_FALSE(common::GameModified);
    Close();
  }
}

}  // namespace
}  // namespace editortest
