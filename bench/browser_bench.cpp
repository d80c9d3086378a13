// The browser's speed: re-sorting a table of 1000 types in each order, and
// one key press in the open browser, from the event to the repainted screen.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "PressKey.h"

#include "browser/BrowserButtons.h"
#include "browser/BrowserState.h"
#include "browser/DisplayList.h"
#include "browser/UnitTypesDialog.h"
#include "browser/UnitTypesList.h"
#include "fixtures/Builder.h"
#include "gamedata/EquipmentTable.h"
#include "platform/screen/KeyCodes.h"
#include "platform/screen/MemoryDriver.h"
#include "platform/views/Application.h"

namespace {

void LoadThousandTypes() {
  if (gamedata::EquipmentTable.Count == 1000) return;
  std::string dir = "/tmp/varnok-browser-bench-XXXXXX";
  if (::mkdtemp(dir.data()) == nullptr) std::abort();
  const std::string path = dir + "/MAGEQUIP.DAT";
  fixtures::WriteFileBytes(path, fixtures::BuildEquipmentTable(fixtures::NumberedTypes(1000)));
  if (gamedata::ReadEquipmentTable(path, gamedata::EquipmentTable) != 0) std::abort();
  std::filesystem::remove_all(dir);
}

// Building the list of all 1000 types in one order (0 Description ... 6 Grade).
void BM_BuildDisplayList(benchmark::State& state) {
  LoadThousandTypes();
  const auto order = static_cast<std::uint16_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(browser::BuildDisplayList(order, 0));
}
BENCHMARK(BM_BuildDisplayList)->DenseRange(0, browser::kSortOrderCount - 1)->Unit(benchmark::kMicrosecond);

// The browser of all 1000 types on an 80x25 memory screen, as the menu opens it.
struct OpenBrowser {
  OpenBrowser() : app(driver) {
    LoadThousandTypes();
    app.Init();
    browser::BrowserSortBy = browser::kSortDescription;
    dialog = new browser::TUnitTypesDialog(25, 0, -1, std::nullopt);
    tv::TProgram::deskTop->Insert(dialog);
    app.Redraw();
  }

  void Press(std::uint16_t key) { PressKey(app, key); }

  screen::MemoryDriver driver{80, 25};
  tv::TApplication app;
  browser::TUnitTypesDialog* dialog;
};

OpenBrowser& Browser() {
  static OpenBrowser browser;
  return browser;
}

// Down and Up in the list, from its first type in the Description order,
// whatever an earlier run left focused or sorted.
void BM_KeyInTypeList(benchmark::State& state) {
  OpenBrowser& b = Browser();
  b.dialog->SortButtons->Press(browser::kSortDescription);
  b.dialog->List->Select();
  b.dialog->List->FocusItemNum(0);
  bool down = true;
  int moved = 0;
  for (auto _ : state) {
    b.Press(down ? screen::kbDown : screen::kbUp);
    down = !down;
    moved = moved == 0 ? 1 : 0;
  }
  if (b.dialog->List->focused != moved) state.SkipWithError("the keys did not reach the list");
}
BENCHMARK(BM_KeyInTypeList);

// Down and Up in "Sort by" between Melee and Missile: each step re-sorts all
// 1000 types and finds the focused one again.
void BM_KeyInSortButtons(benchmark::State& state) {
  OpenBrowser& b = Browser();
  b.dialog->SortButtons->Select();
  b.dialog->SortButtons->Press(browser::kSortMelee);
  bool down = true;
  for (auto _ : state) {
    b.Press(down ? screen::kbDown : screen::kbUp);
    down = !down;
  }
  if (browser::BrowserSortBy != browser::kSortMelee && browser::BrowserSortBy != browser::kSortMissile)
    state.SkipWithError("the keys did not reach the buttons");
  b.dialog->List->Select();
}
BENCHMARK(BM_KeyInSortButtons)->Unit(benchmark::kMicrosecond);

}  // namespace
