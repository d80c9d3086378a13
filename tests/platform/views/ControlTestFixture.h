#pragma once
// A dialog on the UI harness for the control tests. Controls go into the
// dialog; a recorder in the dialog notes the commands and broadcasts that
// pass through it; helpers read a view's cells on the repainted screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/UiHarness.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/Dialog.h"

namespace views_test {

// Sees every broadcast to the dialog and, in the post-process phase, the
// commands that nothing before it took.
class Recorder : public tv::TView {
 public:
  Recorder() : tv::TView({0, 0, 0, 0}) {
    options |= tv::ofPostProcess;
    eventMask = tv::evBroadcast | tv::evCommand;
  }
  void HandleEvent(tv::TEvent& event) override {
    if (event.what == tv::evCommand) commands.push_back(event.message.command);
    if (event.what == tv::evBroadcast) {
      broadcasts.push_back(event.message.command);
      infos.push_back(event.message.infoPtr);
    }
  }
  int Count(std::uint16_t broadcast) const {
    return static_cast<int>(std::count(broadcasts.begin(), broadcasts.end(), broadcast));
  }
  std::vector<std::uint16_t> commands;
  std::vector<std::uint16_t> broadcasts;
  std::vector<void*> infos;
};

class ControlTest : public testing::Test {
 protected:
  ControlTest() {
    tv::TView::EnableAllCommands();
    dialog = new tv::TDialog({0, 0, 60, 20}, "Test");
    ui.DeskTop().Insert(dialog);
    recorder = Add(new Recorder);
  }
  ~ControlTest() override { tv::TView::EnableAllCommands(); }

  template <typename V>
  V* Add(V* view) {
    dialog->Insert(view);
    return view;
  }

  // Screen position of a view's local point.
  static tv::TPoint At(const tv::TView* v, int x, int y = 0) { return v->MakeGlobal({x, y}); }
  void Click(const tv::TView* v, int x, int y = 0) {
    const tv::TPoint p = At(v, x, y);
    ui.Click(p.x, p.y).Run();
  }
  void DoubleClick(const tv::TView* v, int x, int y = 0) {
    const tv::TPoint p = At(v, x, y);
    ui.DoubleClick(p.x, p.y).Run();
  }
  void Key(std::uint16_t keyCode) { ui.Key(keyCode).Run(); }

  // The characters of a view's row on the screen, and one cell's attribute.
  std::string Text(const tv::TView* v, int row = 0) {
    const tv::TPoint p = At(v, 0, row);
    return ui.Row(p.y).substr(static_cast<std::size_t>(p.x), static_cast<std::size_t>(v->size.x));
  }
  std::uint8_t Attr(const tv::TView* v, int x, int y = 0) {
    const tv::TPoint p = At(v, x, y);
    return ui.Attr(p.x, p.y);
  }
  // The attribute of a dialog palette entry.
  std::uint8_t DialogColor(std::uint8_t entry) const { return dialog->MapColor(entry); }

  test::UiHarness ui;
  tv::TDialog* dialog;
  Recorder* recorder;
};

}  // namespace views_test
