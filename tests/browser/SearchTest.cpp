// Searching the browser's list: what matches, the forward search with its
// wrap, and the "Search" dialog's text.
#include <gtest/gtest.h>

#include "BrowserFixture.h"
#include "browser/SearchTypes.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/InputLine.h"

namespace browsertest {
namespace {

using namespace screen;
using browser::TypeMatches;

// A type key: glyph, blank, the name in 19 places, the number in three.
std::string Key(char glyph, const std::string& name, int number) {
  std::string key = std::string(1, glyph) + ' ' + (name + std::string(19, ' ')).substr(0, 19);
  const std::string digits = std::to_string(number);
  return key + std::string(3 - digits.size(), ' ') + digits;
}

TEST(TypeMatchesTest, WhereAndHowTheTextMayMatch) {
  const std::string cavalry = Key('%', "Heavy Cavalry", 7);
  const std::string full = Key('/', "Abcdefghijklmnopqrz", 42);
  struct Case {
    const char* text;
    std::string entry;
    bool matches;
  } const cases[] = {
      {"cav", cavalry, true},
      {"CAV", Key('%', "cavalry", 1), true},
      {"cAv", Key('%', "CAV riders", 1), true},
      {"%", cavalry, true},             // the glyph, position 1
      {" H", cavalry, true},            // the blank, position 2
      {"z 4", full, true},              // begins at 21, runs into the number
      {" 42", full, false},             // first found at 22
      {"7", cavalry, false},            // only in the number
      {"lry  ", cavalry, true},         // the name's padding
      {"{", Key('%', "[Guard]", 3), false},  // not folded like a letter
      {"\x81", Key('%', "\x9A" "ber", 3), false},
      {"\x81", Key('%', "\x81" "ber", 3), true},
      {"knightz", Key('%', "Knight", 3), false},
  };
  for (const Case& c : cases) EXPECT_EQ(TypeMatches(c.text, c.entry), c.matches) << c.text << " in " << c.entry;
}

TEST_F(BrowserTest, SearchMovesForwardWrapsAndNeverTestsTheFocusedEntry) {
  // Listed by description: 0 Militia, 1 Ogre Warband, 2 Pikemen, 3 Catapult,
  // 4 Bowmen, 5 Knight, 6 Knights, 7 archers, 8 Lancers, 9 Wizard,
  // 10 Griffin Riders Of T(he North), 11 the nameless skirmisher.
  struct Case {
    int from;
    const char* text;
    int to;
  } const cases[] = {
      {0, "knight", 5}, {5, "KNIGHT", 6}, {6, "kNiGhT", 5}, {11, "mil", 0},  {9, "wizard", 9}, {3, "zzz", 3},
      {0, "ARCH", 7},   {0, "% l", 8},    {0, "t  8", 10},  {0, "  8", 0}, {10, "ers", 7},
  };
  Screen();
  Browse(true);
  for (const Case& c : cases) {
    ui().Then([&] { Browser()->List->FocusItem(c.from); }).Key(kbAltS).Type(c.text).Key(kbEnter).Then([&] {
      SCOPED_TRACE(testing::Message() << c.text << " from " << c.from);
      ASSERT_NE(Browser(), nullptr);
      EXPECT_EQ(Browser()->List->focused, c.to);
      EXPECT_TRUE(Browser()->List->GetState(tv::sfFocused));
      EXPECT_EQ(browser::LastSearchText, c.text);
    });
  }
  ui().Key(kbEsc);
  ui().Run();
}

// The search dialog's input line while it is open.
tv::TInputLine* SearchLine(test::UiHarness& ui) {
  auto* dialog = dynamic_cast<tv::TGroup*>(ui.App().TopView());
  if (dialog == nullptr) return nullptr;
  return dynamic_cast<tv::TInputLine*>(
      dialog->FirstThat([](tv::TView* v) { return dynamic_cast<tv::TInputLine*>(v) != nullptr; }));
}

TEST_F(BrowserTest, TheLastTextIsOfferedSelectedCancelAndEmptyChangeNothing) {
  Screen();
  const auto focusedAt = [&](int item, const char* what) {
    ui().Then([&, item, what] {
      SCOPED_TRACE(what);
      EXPECT_EQ(Browser()->List->focused, item);
      EXPECT_TRUE(Browser()->List->GetState(tv::sfFocused));
      EXPECT_EQ(browser::LastSearchText, "knight");
    });
  };
  Browse(true)
      .Then([&] { Browser()->List->FocusItem(3); })
      .Key(kbAltE)  // Specs takes the focus off the list...
      .Key(kbEsc)
      .Key(kbAltS)
      .Then([&] {
        tv::TInputLine* line = SearchLine(ui());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->data, "");
        EXPECT_TRUE(line->GetState(tv::sfFocused));
      })
      .Type("knight")
      .Key(kbEnter);
  focusedAt(5, "found");
  ui().Key(kbAltS).Then([&] {
    tv::TInputLine* line = SearchLine(ui());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->data, "knight");
    EXPECT_EQ(line->selStart, 0);
    EXPECT_EQ(line->selEnd, 6);
  });
  ui().Key(kbEsc);
  focusedAt(5, "Esc");
  ui().Key(kbAltS).Key(kbBack).Key(kbEnter);
  focusedAt(5, "an empty text");
  ui().Key(kbAltS).Key(kbEnter);
  focusedAt(6, "the same text again");
  ui().Key(kbEsc);
  ui().Run();
}

}  // namespace
}  // namespace browsertest
