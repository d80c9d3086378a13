#pragma once
// UiHarness: runs the real views on a memory driver, without a terminal.
//
// A test writes a script: input (keys, typed text, clicks, waits) and
// checkpoints (Then), in order. The harness feeds the script to the program
// one item at a time, whenever the program has no input left; so a
// checkpoint sees the screen repainted after everything before it, even
// while a modal dialog runs in its own nested loop.
//
//   test::UiHarness ui;                       // 80x25, a plain TApplication
//   ui.Key(screen::kbTab).Type("12").Click(10, 5);
//   ui.Run();                                 // handles the whole script
//   EXPECT_EQ(ui.Row(1).substr(0, 4), "\xB0\xB0\xB0\xB0");
//
//   ui.Then([&] { EXPECT_NE(ui.Row(7).find("Error"), std::string::npos); })
//     .Key(screen::kbEsc);
//   EXPECT_EQ(ui.Exec(dialog), tv::cmCancel);  // ExecView on the desktop
//
// Another application class: ui.Start<MyApp>(args...) constructs it on the
// driver (a constructor that runs dialogs consumes the script queued so far).
// Every other call starts a plain TApplication if none was started.
//
// If the script runs out while a modal view started by the script (or by
// Exec/ExecOnApp/RunApp) is still running, the test fails and that view is
// ended with cmCancel, so a wrong script cannot hang the test.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/screen/MemoryDriver.h"
#include "platform/views/Application.h"

namespace test {

class UiHarness {
 public:
  explicit UiHarness(int width = 80, int height = 25);
  ~UiHarness();
  UiHarness(const UiHarness&) = delete;
  UiHarness& operator=(const UiHarness&) = delete;

  template <class App, class... Args>
  App& Start(Args&&... args) {
    auto app = std::make_unique<App>(driver_, std::forward<Args>(args)...);
    App& ref = *app;
    app_ = std::move(app);
    app_->Init();
    return ref;
  }
  tv::TProgram& App();
  tv::TDeskTop& DeskTop();
  screen::MemoryDriver& Driver() { return driver_; }

  // The script.
  UiHarness& Key(std::uint16_t keyCode);
  UiHarness& Keys(std::initializer_list<std::uint16_t> keyCodes);
  UiHarness& Type(std::string_view text);  // plain characters, as typed
  // A press and release of a button; the clock first moves on by a second,
  // so separate clicks never make a double click.
  UiHarness& Click(int x, int y, std::uint8_t buttons = screen::mbLeftButton);
  UiHarness& DoubleClick(int x, int y);
  UiHarness& Mouse(screen::InputKind kind, int x, int y,
                   std::uint8_t buttons = screen::mbLeftButton);
  UiHarness& Wait(std::uint64_t ms);  // moves the driver's clock on
  UiHarness& Resize(int width, int height);
  UiHarness& Then(std::function<void()> check);

  // Handles the whole script at the top level (no modal loop of the
  // application), then repaints.
  void Run();
  // Runs a view modally on the desktop or on the application while the
  // script is fed; returns the ending command. The view is not deleted.
  std::uint16_t Exec(tv::TView* view);
  std::uint16_t ExecOnApp(tv::TView* view);
  // Runs the application's own loop (Run) until the script ends it.
  void RunApp();

  // The screen, repainted.
  std::string Row(int y);
  std::vector<std::string> Screen();
  std::uint8_t Attr(int x, int y);
  screen::Cell CellAt(int x, int y);

 private:
  void Feed();
  void Repaint();

  screen::MemoryDriver driver_;
  std::unique_ptr<tv::TProgram> app_;
  std::deque<std::function<void()>> script_;
  bool topLevel_ = false;
  bool drained_ = false;
  bool waited_ = false;
};

}  // namespace test
