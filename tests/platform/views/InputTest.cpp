// Input as the program makes events of it: double clicks timed by the
// driver's clock, auto-repeat while a button is held, disabled commands that
// do nothing, the idle broadcast of a changed command set, and Quit.
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Dialog.h"
#include "support/UiHarness.h"

namespace {

constexpr std::uint16_t cmProbe = 900;

// An application that notes the commands that reach it.
class RecordingApp : public tv::TApplication {
 public:
  using TApplication::TApplication;
  void HandleEvent(tv::TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.what == tv::evCommand) {
      commands.push_back(event.message.command);
      ClearEvent(event);
    }
  }
  std::vector<std::uint16_t> commands;
};

class InputTest : public testing::Test {
 protected:
  InputTest() : app(ui.Start<RecordingApp>()) {
    dialog = new tv::TDialog({0, 0, 40, 12}, "Input");
    probe = new test::Probe({2, 2, 12, 3});
    probe->key = screen::kbCtrlP;
    probe->keyCommand = cmProbe;
    dialog->Insert(probe);
    ui.DeskTop().Insert(dialog);
  }
  test::UiHarness ui;
  RecordingApp& app;
  tv::TDialog* dialog;
  test::Probe* probe;
};

TEST_F(InputTest, DoubleClickNeedsTheSameCellWithinTheInterval) {
  ui.DoubleClick(5, 3);                        // 1, 2: a double click
  ui.Click(5, 3);                              // 3: a second later, single
  ui.Wait(1000).Mouse(screen::InputKind::MouseDown, 5, 3).Mouse(screen::InputKind::MouseUp, 5, 3);
  ui.Wait(100).Mouse(screen::InputKind::MouseDown, 6, 3).Mouse(screen::InputKind::MouseUp, 6, 3);
  ui.Wait(400).Mouse(screen::InputKind::MouseDown, 6, 3).Mouse(screen::InputKind::MouseUp, 6, 3);
  ui.Run();
  std::vector<bool> doubles;
  for (const auto& c : probe->clicks) doubles.push_back(c.doubleClick);
  // 4 single; 5 another cell; 6 too late
  EXPECT_EQ(doubles, (std::vector<bool>{false, true, false, false, false, false}));
}

// The pointer dragged to another cell is not where the last press was: a
// click there right after is a single click.
TEST_F(InputTest, ClickAfterADragIsSingle) {
  ui.Mouse(screen::InputKind::MouseDown, 5, 3).Mouse(screen::InputKind::MouseMove, 6, 3);
  ui.Mouse(screen::InputKind::MouseUp, 6, 3);
  ui.Wait(100).Mouse(screen::InputKind::MouseDown, 6, 3).Mouse(screen::InputKind::MouseUp, 6, 3);
  ui.Run();
  ASSERT_EQ(probe->clicks.size(), 2u);
  EXPECT_FALSE(probe->clicks[1].doubleClick);
}

TEST_F(InputTest, HeldButtonRepeatsAfterADelay) {
  struct Holder : test::Probe {
    using Probe::Probe;
    void HandleEvent(tv::TEvent& e) override {
      if (e.what != tv::evMouseDown) return Probe::HandleEvent(e);
      while (MouseEvent(e, tv::evMouseAuto)) autos.push_back(tv::TProgram::application->driver.NowMs());
      ClearEvent(e);
    }
    std::vector<std::uint64_t> autos;
  };
  auto* holder = new Holder({2, 4, 12, 5});
  dialog->Insert(holder);
  const std::uint64_t t0 = ui.Driver().NowMs();
  ui.Mouse(screen::InputKind::MouseDown, 4, 5)
      .Wait(400).Wait(50).Wait(50)
      .Mouse(screen::InputKind::MouseUp, 4, 5)
      .Run();
  EXPECT_EQ(holder->autos, (std::vector<std::uint64_t>{t0 + 400, t0 + 450, t0 + 500}));
}

TEST_F(InputTest, DisabledCommandDoesNothing) {
  tv::TView::DisableCommand(cmProbe);
  ui.Key(screen::kbCtrlP).Run();
  EXPECT_TRUE(app.commands.empty());
  tv::TView::EnableCommand(cmProbe);
  ui.Key(screen::kbCtrlP).Run();
  EXPECT_EQ(app.commands, std::vector<std::uint16_t>{cmProbe});
}

TEST_F(InputTest, ChangedCommandSetIsBroadcastOnceAndGreysButtons) {
  auto* button = new tv::TButton({2, 6, 14, 8}, "~P~rint", cmProbe, tv::bfNormal);
  dialog->Insert(button);
  probe->Select();
  ui.Run();
  probe->broadcasts.clear();
  tv::TView::DisableCommands({cmProbe, cmProbe + 1});
  ui.Run();
  EXPECT_EQ(std::count(probe->broadcasts.begin(), probe->broadcasts.end(), tv::cmCommandSetChanged), 1);
  EXPECT_TRUE(button->GetState(tv::sfDisabled));
  EXPECT_EQ(ui.Attr(5, 7), 0x78);  // the disabled button colour
  ui.Click(5, 7).Run();
  EXPECT_TRUE(app.commands.empty());
  tv::TView::EnableCommand(cmProbe);
  ui.Click(5, 7).Run();
  EXPECT_EQ(app.commands, std::vector<std::uint16_t>{cmProbe});
}

TEST_F(InputTest, QuitEndsTheApplication) {
  ui.Driver().Push({screen::InputKind::Quit});
  ui.RunApp();
  EXPECT_EQ(app.endState, tv::cmQuit);
}

// A quit request that arrives while a dialog runs ends the dialog and then
// the application, without waiting for further input.
TEST_F(InputTest, QuitEndsEveryModalLoop) {
  ui.Driver().Push({screen::InputKind::Quit});
  tv::TDialog modal({10, 5, 30, 10}, "Modal");
  EXPECT_EQ(ui.Exec(&modal), tv::cmCancel);
  EXPECT_TRUE(tv::TProgram::QuitRequested());
  ui.RunApp();
  EXPECT_NE(app.endState, 0);
}

}  // namespace
