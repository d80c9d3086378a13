#pragma once
// A dialog on the desktop of an application over the memory driver, with a
// cluster of nine items in three rows (three columns) that records what its
// Press and MovedTo hooks were called with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen/KeyCodes.h"
#include "platform/screen/MemoryDriver.h"
#include "platform/views/Application.h"
#include "platform/views/Dialog.h"

namespace clustertest {

template <class Base>
class Recording : public Base {
 public:
  Recording(const tv::TRect& r, std::vector<std::string> items, std::string& log)
      : Base(r, std::move(items)), log_(log) {}
  void Press(int item) override {
    Base::Press(item);
    log_ += "P" + std::to_string(item) + " ";
  }
  void MovedTo(int item) override {
    Base::MovedTo(item);
    log_ += "M" + std::to_string(item) + " ";
  }

 private:
  std::string& log_;
};

// Column 0 is "Axe Bow Claw" (longest 4), column 1 "Dart Edge Fang", column 2
// "Gore Hilt Iron": every column is 5 + 4 + 1 = 10 cells wide.
inline std::vector<std::string> NineItems() {
  return {"~A~xe", "~B~ow", "~C~law", "~D~art", "~E~dge", "~F~ang", "~G~ore", "~H~ilt", "~I~ron"};
}

// The dialog's top left is screen (0, 1); the cluster's is dialog (2, 2).
constexpr int kClusterX = 2;
constexpr int kClusterY = 3;

class DialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    tv::TView::EnableAllCommands();
    app.Init();
    dialog = new tv::TDialog({0, 0, 60, 12}, "Test");
    tv::TProgram::deskTop->Insert(dialog);
  }

  void Pump() {
    tv::TEvent e;
    while (app.NextEvent(e)) app.HandleEvent(e);
  }
  void Key(std::uint16_t keyCode) {
    driver.PushKey(keyCode);
    Pump();
  }
  // Press at one cell of the cluster, release at another (local coordinates).
  void Click(tv::TPoint down, tv::TPoint up) {
    driver.PushMouse(screen::InputKind::MouseDown, kClusterX + down.x, kClusterY + down.y);
    driver.PushMouse(screen::InputKind::MouseMove, kClusterX + up.x, kClusterY + up.y);
    driver.PushMouse(screen::InputKind::MouseUp, kClusterX + up.x, kClusterY + up.y);
    Pump();
  }
  std::string ClusterRow(int row, int width = 29) {
    app.Redraw();
    return driver.RowText(kClusterY + row).substr(kClusterX, static_cast<std::size_t>(width));
  }
  std::uint8_t AttrAt(int x, int row) {
    app.Redraw();
    return driver.AttrAt(kClusterX + x, kClusterY + row);
  }

  screen::MemoryDriver driver{80, 25};
  tv::TApplication app{driver};
  tv::TDialog* dialog = nullptr;
  std::string log;
};

}  // namespace clustertest
