// The editor's buttons for the characters, the research funding and the
// magic items, pressed with their hot keys or the mouse, open their dialogs
// through the application's dispatch; the commands that are disabled open
// nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Installation.h"
#include "support/ScreenText.h"
#include "app/EditorApp.h"
#include "platform/screen/KeyCodes.h"
#include "support/UiHarness.h"

namespace {

using apptest::Installation;
using apptest::OnScreen;

// Player 1: a regular of class 0, a siege engine (type 8) and a volunteer.
fixtures::GameSpec Game(bool campaign) {
  fixtures::GameSpec spec;
  spec.campaign = campaign;
  // Player 1's units stand in the even records, so records 0 and 2 fill the two regular places and
  // record 4 comes after them as the volunteer. With 3 here Levy would count as a regular and the
  // volunteer case below would lose its subject.
  spec.regularP1 = 2;
  spec.units = {{.record = 0, .name = "Lancers", .typeIndex = 0, .morale = 50},
                {.record = 2, .name = "Ram", .typeIndex = 8, .morale = 50},
                {.record = 4, .name = "Levy", .typeIndex = 0, .morale = 50},
                {.record = 1, .name = "Orcs", .typeIndex = 0, .morale = 50}};
  return spec;
}

struct OpenCase {
  const char* how;
  // Only queues the input on the harness; it takes effect once Run plays the queue.
  std::function<void(test::UiHarness&)> press;
  const char* title;
};

TEST(SubDialogs, TheEditorsButtonsOpenTheirDialogs) {
  const OpenCase cases[] = {
      {"Alt+E", [](test::UiHarness& ui) { ui.Key(screen::kbAltE); }, "Edit Characters"},
      {"a click on Characters", [](test::UiHarness& ui) { ui.Click(68, 5); }, "Edit Characters"},
      {"Alt+R", [](test::UiHarness& ui) { ui.Key(screen::kbAltR); }, "Research Funding"},
      {"a click on Research", [](test::UiHarness& ui) { ui.Click(52, 5); }, "Research Funding"},
      {"Alt+I", [](test::UiHarness& ui) { ui.Key(screen::kbAltI); }, "Magic Items"},
      {"a click on Item", [](test::UiHarness& ui) { ui.Click(37, 12); }, "Magic Items"},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.how);
    Installation inst;
    inst.Configure();
    // The two Research cases need a campaign game, because that command is disabled in a scenario.
    inst.WriteGame("GAME1.SAV", Game(true));
    test::UiHarness ui;
    ui.Start<app::TEditorApp>(inst.program, "1");
    c.press(ui);
    // The title is looked for from within the queue, between the opening input and Esc, while the
    // dialog is still up. The same search after Run then shows that Esc took it away.
    ui.Then([&] { EXPECT_TRUE(OnScreen(ui, c.title)); }).Key(screen::kbEsc);
    ui.Run();
    EXPECT_FALSE(OnScreen(ui, c.title));
  }
}

TEST(SubDialogs, DisabledCommandsOpenNothing) {
  struct ClosedCase {
    const char* what;
    bool campaign;
    // Steps down from the first unit: 0 stays on Lancers, 1 reaches Ram and 2 reaches Levy.
    int downs;  // in the unit list
    std::uint16_t key;
    const char* title;
  } const cases[] = {
      {"research in a scenario", false, 0, screen::kbAltR, "Research Funding"},
      {"an item for a siege engine", true, 1, screen::kbAltI, "Magic Items"},
      {"an item for a volunteer", true, 2, screen::kbAltI, "Magic Items"},
  };
  for (const ClosedCase& c : cases) {
    SCOPED_TRACE(c.what);
    Installation inst;
    inst.Configure();
    inst.WriteGame("GAME1.SAV", Game(c.campaign));
    test::UiHarness ui;
    ui.Start<app::TEditorApp>(inst.program, "1");
    for (int i = 0; i < c.downs; ++i) ui.Key(screen::kbDown);
    ui.Key(c.key);
    ui.Run();
    // No Esc was queued after the key, so nothing in the queue would have closed a dialog that did
    // open.
    EXPECT_FALSE(OnScreen(ui, c.title));
  }
}

}  // namespace
