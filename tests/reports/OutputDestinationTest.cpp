// The "Output to" question: its look, its default and what each ending gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/screen/KeyCodes.h"
#include "reports/OutputDestination.h"
#include "support/EnvVar.h"
#include "support/UiHarness.h"

namespace {

using screen::kbEnter;

// Answers the question with the script and gives what it returned.
std::string Ask(const std::function<void(test::UiHarness&)>& answer) {
  test::UiHarness ui;
  // Differs from the empty string that Esc and Cancel give, so a question that never ran can't
  // pass for a cancelled one.
  std::string dest = "not asked";
  // Queued ahead of the script, so the question is open when the script's keys and clicks arrive.
  // Nothing is played until Run, and dest is set once the question closes.
  ui.Then([&] { dest = reports::AskOutputDestination(); });
  answer(ui);
  ui.Run();
  return dest;
}

TEST(OutputDestination, LooksAsDesignedWithPrnSelected) {
  test::UiHarness ui;
  ui.Then([&] { reports::AskOutputDestination(); });
  // Runs while the question is still open, and the Esc queued after it closes the question so that
  // Run can end. In row 11, column 28 holds the P of "PRN" and column 31 the first blank after it.
  ui.Then([&] {
    // Centred on the desktop (rows 1 to 23): 30 by 8 from column 25, row 8.
    EXPECT_EQ(ui.Row(8).substr(25, 30), "\xC9\xCD[\xFE]\xCD\xCD\xCD\xCD Output to \xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
    EXPECT_EQ(ui.Row(10).substr(25, 30), "\xBA  Device or text file       \xBA");
    EXPECT_EQ(ui.Row(11).substr(25, 30), "\xBA  PRN                       \xBA");
    EXPECT_EQ(ui.Row(13).substr(25, 30), "\xBA     Cancel \xDC      OK   \xDC   \xBA");
    EXPECT_EQ(ui.Row(14).substr(25, 30), "\xBA     \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF    \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF   \xBA");
    EXPECT_EQ(ui.Row(15).substr(25, 30), "\xC8" + std::string(28, '\xCD') + "\xBC");
    // "PRN" is selected: it shows in the selection's colours.
    EXPECT_NE(ui.Attr(28, 11), ui.Attr(31, 11));
  }).Key(screen::kbEsc);
  ui.Run();
}

// The clicks follow the layout checked above: column 44 of row 13 lies on the OK button just left
// of its label, column 32 on the "a" of Cancel, and column 28 of row 8 on the close icon. A single
// Backspace empties the line because "PRN" starts out selected. Cancelling after typing gives "",
// the same as an emptied line.
TEST(OutputDestination, WhatEachEndingGives) {
  struct Case {
    const char* what;
    std::function<void(test::UiHarness&)> answer;
    std::string dest;
  } const cases[] = {
      {"Enter", [](test::UiHarness& ui) { ui.Key(kbEnter); }, "PRN"},
      {"OK clicked", [](test::UiHarness& ui) { ui.Click(44, 13); }, "PRN"},
      {"typed over PRN", [](test::UiHarness& ui) { ui.Type("report.txt").Key(kbEnter); }, "report.txt"},
      {"blanks kept", [](test::UiHarness& ui) { ui.Type(" a b ").Key(kbEnter); }, " a b "},
      {"emptied", [](test::UiHarness& ui) { ui.Key(screen::kbBack).Key(kbEnter); }, ""},
      {"Esc", [](test::UiHarness& ui) { ui.Type("x").Key(screen::kbEsc); }, ""},
      {"Cancel clicked", [](test::UiHarness& ui) { ui.Type("x").Click(32, 13); }, ""},
      {"close icon", [](test::UiHarness& ui) { ui.Click(28, 8); }, ""},
      {"255 characters at most", [](test::UiHarness& ui) { ui.Type(std::string(300, 'a')).Key(kbEnter); },
       std::string(255, 'a')},
  };
  for (const Case& c : cases) EXPECT_EQ(Ask(c.answer), c.dest) << c.what;
}

// Only a lone "~" or a leading "~/" is replaced by HOME. "~me" and a tilde later in the path come
// back as typed.
TEST(OutputDestination, TildeStartsFromTheHomeDirectory) {
  const test::EnvVar home("HOME", "/h/me");
  const struct {
    const char* typed;
    const char* dest;
  } cases[] = {
      {"~/report.txt", "/h/me/report.txt"},
      {"~", "/h/me"},
      {"~me/report.txt", "~me/report.txt"},
      {"./~", "./~"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Ask([&](test::UiHarness& ui) { ui.Type(c.typed).Key(kbEnter); }), c.dest) << c.typed;
  }
}

}  // namespace
