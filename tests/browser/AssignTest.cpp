// Giving the focused type to the editor's unit: the record's bytes, the
// renaming rule, the editor following, what a save then writes, and the
// editor's fields validated and committed before the browser opens.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "BrowserFixture.h"
#include "browser/AssignType.h"
#include "controls/WordInputLine.h"
#include "editor/UnitListBox.h"
#include "editor/UnitNameLine.h"
#include "gamedata/NameTables.h"
#include "gamedata/WriteGame.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/StaticText.h"
#include "support/MessageBoxText.h"

namespace browsertest {
namespace {

using namespace screen;
using Bytes77 = std::array<std::uint8_t, gamedata::kUnitRecordSize>;

// Copies the record out by value, so a snapshot taken before the browser runs keeps the old bytes
// while the record itself changes.
Bytes77 BytesOf(const gamedata::TUnitRecord& unit) {
  Bytes77 bytes;
  std::memcpy(bytes.data(), &unit, bytes.size());
  return bytes;
}

// Each case patches the old bytes at just the offsets an assignment may touch and compares the
// whole record, so a stray change to any other byte fails too.
TEST_F(BrowserTest, AssignSetsTheTypeTheItemAndTheName) {
  struct Case {
    const char* what;
    bool fromMenu;
    int rosterIndex;
    // In this fixture player 1 holds the even records, so roster row n is record 2n: row 2 is
    // record 4.
    int record;  // the unit's slot record
    int type;
    std::uint16_t key;
    const char* name;     // the name afterwards; nullptr: unchanged
    bool itemCleared;
  } const cases[] = {
      {"first word, blank and the full type name, cut to 28", true, 0, 0, 8, kbIns, "Sir Griffin Riders Of The No",
       false},
      {"a siege engine takes the item", true, 0, 0, 3, kbAltA, "Sir Catapult", true},
      {"another of the unit's class, from the editor", false, 0, 0, 2, kbAltA, "Sir Bowmen", false},
      {"a name without a blank becomes the type's", true, 1, 2, 2, kbIns, "Bowmen", false},
      {"a name the user edited stays", true, 2, 4, 7, kbAltA, nullptr, false},
      {"a nameless type keeps a name without a blank", true, 1, 2, 11, kbIns, nullptr, false},
      {"a nameless type leaves the first word", true, 0, 0, 11, kbIns, "Sir ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from a newly written game, so no assignment carries over into the next.
    Open();
    editor::UnitList->FocusItem(c.rosterIndex);
    const Bytes77 before = BytesOf(Record(c.record));
    // The focusing waits in a queued step because the browser exists only once Run has opened it.
    Browse(c.fromMenu).Then([&] { FocusRecord(c.type); }).Key(c.key);
    ui().Run();
    EXPECT_EQ(Browser(), nullptr) << "assigning closes the browser";

    Bytes77 expected = before;
    // The type is a 16-bit number, low byte first: type 8 gives 8 and 0.
    expected[4] = static_cast<std::uint8_t>(c.type & 0xFF);
    expected[5] = static_cast<std::uint8_t>(c.type >> 8);
    if (c.itemCleared) expected[18] = 0;
    if (c.name != nullptr) {
      const std::size_t length = std::strlen(c.name);
      std::memcpy(expected.data() + 19, c.name, length);
      // Over "Ballista" the name "Bowmen" fills offsets 19 to 24 and the zero goes to 25, while
      // the old last letter at 26 remains.
      expected[19 + length] = 0;  // the bytes after it stay
    }
    EXPECT_EQ(BytesOf(Record(c.record)), expected);

    // The editor shows it at once: the roster entry, the name, the type, the item.
    const std::string name = gamedata::UnitNameOf(Record(c.record));
    auto& d = *editor::Editor();
    EXPECT_EQ((*editor::UnitList->List())[static_cast<std::size_t>(c.rosterIndex)], name);
    // The blank after the name shows that nothing of a longer old name is left on the row.
    EXPECT_EQ(ui().Row(10 + c.rosterIndex).substr(1, name.size() + 2), " " + name + " ");
    EXPECT_EQ(d.UnitNameLine->data, name);
    EXPECT_EQ(d.TypeText->GetText(), gamedata::TypeText(static_cast<unsigned>(c.type)));
    EXPECT_EQ(d.ItemText->GetText(), gamedata::MagicItemName(Record(c.record).MagicItem));

    // A save writes exactly these bytes, and nothing else of the unit table changes.
    ASSERT_EQ(gamedata::WriteGame(path_, gamedata::SavedGame, editor::EditorGameValues()), gamedata::WriteResult::Ok);
    const fixtures::Bytes written = fixtures::ReadFileBytes(path_);
    // Equal sizes keep the byte indexes below within both buffers.
    ASSERT_EQ(written.size(), built_.bytes.size());
    EXPECT_TRUE(fixtures::DiffsOutside(built_.bytes, written, built_.writable).empty());
    const std::uint64_t table = built_.at.unitTablePos;
    const std::uint64_t slot = table + gamedata::kUnitRecordSize * static_cast<std::uint64_t>(c.record);
    for (std::uint64_t i = table; i < table + gamedata::kUnitTableSize; ++i) {
      // Skips the assigned unit's own record, which is compared with the expected bytes after the
      // loop.
      if (i < slot || i >= slot + gamedata::kUnitRecordSize) {
        ASSERT_EQ(written[i], built_.bytes[i]) << "unit table byte " << i;
      }
    }
    EXPECT_EQ(std::memcmp(written.data() + slot, expected.data(), expected.size()), 0);
    Close();
  }
}

TEST_F(BrowserTest, AssignWithoutACurrentUnitDoesNothing) {
  fixtures::GameSpec spec = BrowserGame();
  // Without the even records player 1 has no unit, so the editor opens with none current; only the
  // other player's record 1 remains.
  std::erase_if(spec.units, [](const fixtures::UnitSpec& u) { return u.record % 2 == 0; });
  Open(spec);
  ASSERT_EQ(editor::CurrentUnit, nullptr);
  // Both assign keys must leave the browser open, so Esc is needed to end its loop.
  Browse(true).Key(kbIns).Key(kbAltA).Then([&] { EXPECT_NE(Browser(), nullptr); }).Key(kbEsc);
  ui().Run();
  const auto& game = gamedata::SavedGame;
  // The table is compared with the game's second copy of it, which shows that neither key changed
  // a unit.
  EXPECT_EQ(std::memcmp(game.UnitTable.data(), game.UnitTableCopy.data(), gamedata::kUnitTableSize), 0);
  EXPECT_FALSE(browser::AssignType(gamedata::EquipmentTable.Keys[0]));
}

TEST_F(BrowserTest, ValuesTypedInTheEditorSurviveTheBrowser) {
  for (bool fromMenu : {true, false}) {
    SCOPED_TRACE(fromMenu ? "from the menu" : "from the editor");
    Open();
    // Set directly in the field, so the record still holds 80 until opening the browser commits
    // the 33.
    editor::Editor()->MoraleLine->data = "33";  // typed, not yet committed
    Browse(fromMenu).Key(kbEsc);
    ui().Run();
    EXPECT_EQ(Record(0).Morale, 33);
    EXPECT_EQ(editor::Editor()->MoraleLine->data, "33");
    Close();
  }
}

TEST_F(BrowserTest, AFieldThatRefusesKeepsTheBrowserClosed) {
  Open();
  editor::Editor()->MoraleLine->data = "200";
  Browse(false)
      .Then([&] {
        // This step runs inside the message box's own loop, before Enter closes it.
        EXPECT_TRUE(test::BoxReads(ui(), "\"Morale\" Value not within range 0 to 100."));
        EXPECT_EQ(Browser(), nullptr);
      })
      .Key(kbEnter)
      .Then([&] { EXPECT_EQ(ui().App().TopView(), &ui().App()); });
  ui().Run();
  // The refused 200 never reached the record, which keeps the fixture's morale.
  EXPECT_EQ(Record(0).Morale, 80);
}

}  // namespace
}  // namespace browsertest
