// The editor's cost per key press, from the key event to the repainted
// screen, and the resident memory with a game open.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "PressKey.h"

#include "common/AppState.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "fixtures/Builder.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/ReadGame.h"
#include "gamedata/SavedGame.h"
#include "platform/screen/KeyCodes.h"
#include "platform/screen/MemoryDriver.h"
#include "platform/views/Application.h"

namespace {

// A campaign game of 100 units a side and a table of 1,000 types, open in
// the editor on an 80x25 memory screen.
struct OpenEditor {
  OpenEditor() : app(driver) {
    std::string dir = "/tmp/varnok-editor-bench-XXXXXX";
    if (::mkdtemp(dir.data()) == nullptr) std::abort();
    const std::string equipPath = dir + "/MAGEQUIP.DAT";
    fixtures::WriteFileBytes(equipPath, fixtures::BuildEquipmentTable(fixtures::NumberedTypes(1000)));
    if (gamedata::ReadEquipmentTable(equipPath, gamedata::EquipmentTable) != 0) std::abort();
    fixtures::GameSpec spec;
    for (int r = 0; r < 200; ++r)
      spec.units.push_back({.record = r, .name = "Unit " + std::to_string(r),
                            .typeIndex = static_cast<std::uint16_t>(r * 5), .morale = 80});
    common::GameFileName = dir + "/GAME1.SAV";
    fixtures::WriteFileBytes(common::GameFileName, fixtures::BuildGame(spec).bytes);
    if (gamedata::ReadGame(common::GameFileName, gamedata::SavedGame).Status != gamedata::LoadStatus::Ok) std::abort();
    std::filesystem::remove_all(dir);
    app.Init();
    editor::OpenGameDialog();
    app.Redraw();
  }

  void Press(std::uint16_t key) { PressKey(app, key); }

  screen::MemoryDriver driver{80, 25};
  tv::TApplication app;
};

OpenEditor& Editor() {
  static OpenEditor editor;
  return editor;
}

// Down and Up in the roster: each commits the unit left and shows the next.
void BM_KeyInUnitList(benchmark::State& state) {
  OpenEditor& e = Editor();
  bool down = true;
  for (auto _ : state) {
    e.Press(down ? screen::kbDown : screen::kbUp);
    down = !down;
  }
}
BENCHMARK(BM_KeyInUnitList);

// A digit typed into the name line and taken back: each renames the roster entry.
void BM_KeyInNameLine(benchmark::State& state) {
  OpenEditor& e = Editor();
  e.Press(screen::kbAltN);
  bool type = true;
  for (auto _ : state) {
    e.Press(type ? static_cast<std::uint16_t>(0x0235) : screen::kbBack);
    type = !type;
  }
  e.Press(screen::kbAltU);
}
BENCHMARK(BM_KeyInNameLine);

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// The process's resident memory with the game open (the benchmark library
// included, so an upper bound for the program).
void BM_ResidentWithGameOpen(benchmark::State& state) {
  Editor();
  for (auto _ : state) benchmark::DoNotOptimize(ResidentKb());
  state.counters["rss_kb"] = static_cast<double>(ResidentKb());
}
BENCHMARK(BM_ResidentWithGameOpen)->Iterations(1);

}  // namespace
