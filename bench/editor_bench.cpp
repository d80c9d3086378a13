// The editor's cost per key press, from the key event to the repainted
// screen, and the resident memory with a game open.
#include <unistd.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "PressKey.h"

#include "common/AppState.h"
#include "controls/LongInputLine.h"
#include "controls/WordInputLine.h"
#include "editor/ChangesDialog.h"
#include "editor/EditHistory.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "fixtures/Builder.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/ReadGame.h"
#include "gamedata/SavedGame.h"
#include "platform/screen/KeyCodes.h"
#include "platform/screen/MemoryDriver.h"
#include "platform/views/Application.h"
#include "platform/views/DeskTop.h"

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

// Side by side, in interleaved pairs: one undo or redo of a unit step (a
// morale typed and left) against one roster key; "ratio" is undo / key.
void BM_UndoAgainstRosterKey(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  OpenEditor& e = Editor();
  editor::TGameDialog& d = *editor::Editor();
  d.MoraleLine->SetValue(d.MoraleLine->Value() == 33 ? 34 : 33);
  editor::EndStep();
  Clock::duration keys{};
  Clock::duration undos{};
  bool undo = true;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    e.Press(screen::kbDown);
    e.Press(screen::kbUp);
    const auto t1 = Clock::now();
    e.Press(undo ? screen::kbCtrlZ : screen::kbCtrlR);
    const auto t2 = Clock::now();
    undo = !undo;
    keys += t1 - t0;
    undos += t2 - t1;
  }
  if (!undo) e.Press(screen::kbCtrlR);
  const double n = static_cast<double>(state.iterations());
  const double keyUs = std::chrono::duration<double, std::micro>(keys).count() / (2 * n);
  const double undoUs = std::chrono::duration<double, std::micro>(undos).count() / n;
  state.counters["key_us"] = keyUs;
  state.counters["undo_us"] = undoUs;
  state.counters["ratio"] = undoUs / keyUs;
}
BENCHMARK(BM_UndoAgainstRosterKey);

// Side by side, in interleaved pairs: the Changes window's first frame over
// the game with all 200 units changed against the editor's own first frame,
// the game read from its file, the editor built and filled from it and
// drawn ("ratio"); "build_ratio" leaves the read out of the editor's side.
void BM_ChangesWindowAgainstEditorFirstFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  OpenEditor& e = Editor();
  std::string dir = "/tmp/varnok-changes-bench-XXXXXX";
  if (::mkdtemp(dir.data()) == nullptr) std::abort();
  const std::string path = dir + "/GAME1.SAV";
  fixtures::WriteFileBytes(path, gamedata::SavedGame.Baseline);
  auto& table = gamedata::SavedGame.UnitTable;
  Clock::duration readTime{};
  Clock::duration editorTime{};
  Clock::duration windowTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    if (gamedata::ReadGame(path, gamedata::SavedGame).Status != gamedata::LoadStatus::Ok) std::abort();
    const auto t1 = Clock::now();
    editor::OpenGameDialog();
    e.app.Redraw();
    const auto t2 = Clock::now();
    for (auto& unit : table) unit.Morale = static_cast<std::uint8_t>(unit.Morale ^ 1);
    const auto t3 = Clock::now();
    auto window = std::make_unique<editor::TChangesDialog>(25);
    tv::TProgram::deskTop->Insert(window.get());
    e.app.Redraw();
    const auto t4 = Clock::now();
    tv::TProgram::deskTop->Remove(window.get());
    readTime += t1 - t0;
    editorTime += t2 - t1;
    windowTime += t4 - t3;
  }
  table = gamedata::SavedGame.UnitTableCopy;
  editor::OpenGameDialog();
  std::filesystem::remove_all(dir);
  const double n = static_cast<double>(state.iterations());
  const auto us = [n](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / n; };
  state.counters["read_us"] = us(readTime);
  state.counters["editor_us"] = us(editorTime);
  state.counters["window_us"] = us(windowTime);
  state.counters["ratio"] = us(windowTime) / (us(readTime) + us(editorTime));
  state.counters["build_ratio"] = us(windowTime) / us(editorTime);
}
BENCHMARK(BM_ChangesWindowAgainstEditorFirstFrame)->Unit(benchmark::kMicrosecond);


// The history of 1,000 one-field steps (the gold set and left): the bytes
// its steps hold and what the heap grew by.
void BM_HistoryOfAThousandSteps(benchmark::State& state) {
  Editor();
  editor::TGameDialog& d = *editor::Editor();
  for (auto _ : state) {
    editor::StartHistory();
    const std::size_t heapBefore = mallinfo2().uordblks;
    for (int i = 0; i < 1000; ++i) {
      d.GoldLine1->SetValue(i);
      editor::EndStep();
    }
    state.counters["history_bytes"] = static_cast<double>(editor::HistoryBytes());
    state.counters["heap_growth_bytes"] = static_cast<double>(mallinfo2().uordblks - heapBefore);
  }
  editor::StartHistory();
}
BENCHMARK(BM_HistoryOfAThousandSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
