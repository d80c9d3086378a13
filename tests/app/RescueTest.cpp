// An exception that ends the event loop: the edits of the open game are
// kept in the rescue copy first, as a signal keeps them, and the program
// ends with status 1.
#include "app/Rescue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Installation.h"
#include "app/EditorApp.h"
#include "controls/LongInputLine.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "gamedata/ReadGame.h"
#include "gamedata/SavedGame.h"
#include "platform/screen/KeyCodes.h"
#include "platform/system/Fault.h"
#include "support/FaultSteps.h"
#include "support/UiHarness.h"

namespace {

using apptest::Installation;

TEST(Rescue, AnExceptionThatEndsTheLoopKeepsTheEditsAndEndsWithStatusOne) {
  struct Case {
    const char* what;
    bool changed;
    std::function<void(test::UiHarness&)> before;  // input before the fault
  } const cases[] = {
      {"unchanged", false, [](test::UiHarness&) {}},
      {"changed", true, [](test::UiHarness&) {}},
      {"changed, in a box's own loop", true, [](test::UiHarness& ui) { ui.Key(screen::kbCtrlS); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh installation for each case, so a rescue copy written in one cannot satisfy or spoil
    // the file checks of the next.
    Installation inst;
    inst.Configure();
    const std::string game = inst.WriteGame("GAME1.SAV", fixtures::GameSpec{});
    test::UiHarness ui;
    ui.Start<app::TEditorApp>(inst.program, "1");
    ASSERT_NE(editor::Editor(), nullptr);
    // Read after Start has loaded the game; five more than the loaded gold, so the edit is a real
    // change and can be told apart in the copy.
    const std::int32_t gold = gamedata::SavedGame.GoldP1 + 5;
    if (c.changed) editor::Editor()->GoldLine1->data = std::to_string(gold);
    c.before(ui);
    // Queued behind the case's own input: in the last case Ctrl+S has opened its box by then, and
    // the exception leaves through that inner loop as well.
    ui.Then([] { throw std::runtime_error("out of luck"); });
    std::string report;
    // Takes the place of ui.Run(): the queued steps, the throw among them, happen inside this
    // call.
    EXPECT_EQ(app::RunRescuingEdits(ui.App(), &report), 1);
    const std::string copy = game + ".save";
    if (!c.changed) {
      EXPECT_EQ(report, "varnok: out of luck");
      EXPECT_FALSE(std::filesystem::exists(copy));
      continue;
    }
    EXPECT_EQ(report, "varnok: out of luck\nvarnok: the unsaved changes to " + game + " were written to " + copy);
    ASSERT_TRUE(std::filesystem::exists(copy));
    // Read into an object of its own, since gamedata::SavedGame holds the open game and would
    // prove nothing about the copy.
    auto rescued = std::make_unique<gamedata::TSavedGame>();
    ASSERT_EQ(gamedata::ReadGame(copy, *rescued).Status, gamedata::LoadStatus::Ok);
    EXPECT_EQ(rescued->GoldP1, gold);
  }
}

TEST(Rescue, ACopyWhoseDirectoryWasNotFlushedIsKeptAndSaidSo) {
  Installation inst;
  inst.Configure();
  const std::string game = inst.WriteGame("GAME1.SAV", fixtures::GameSpec{});
  test::UiHarness ui;
  ui.Start<app::TEditorApp>(inst.program, "1");
  ASSERT_NE(editor::Editor(), nullptr);
  editor::Editor()->GoldLine1->data = std::to_string(gamedata::SavedGame.GoldP1 + 5);
  // The last step of a rescue is the flush of the copy's directory.
  const std::vector<test::FaultStep> steps = test::StepsOf([] { app::RescueOpenGame(); });
  ASSERT_FALSE(steps.empty());
  ASSERT_EQ(steps.back().op, sys::FaultOp::Flush);
  // The recording run has already written a copy; without this removal the check at the end would
  // pass even if the second rescue wrote none.
  std::filesystem::remove(game + ".save");
  // The fault is aimed by operation and count: were the directory's flush the second flush of a
  // rescue, nth would be 2 and the first would still succeed.
  sys::InjectFault(sys::FaultOp::Flush, steps.back().nth, sys::ioWriteError);
  const std::string said = app::RescueOpenGame();
  sys::ClearFaults();
  EXPECT_EQ(said, "varnok: the unsaved changes to " + game + " were written to " + game +
                      ".save, but the disk did not confirm it.");
  EXPECT_TRUE(std::filesystem::exists(game + ".save"));
}

}  // namespace
