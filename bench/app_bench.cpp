// The shell's speed: start-up to the first complete frame with an equipment
// table of 1000 types (the Open dialog over the desktop, as a start without
// a game number shows it), and one full redraw of a screen full of dialogs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/EditorApp.h"
#include "common/AppState.h"
#include "fixtures/Builder.h"
#include "gamedata/EquipmentTable.h"
#include "platform/screen/KeyCodes.h"
#include "platform/screen/MemoryDriver.h"
#include "platform/views/Application.h"
#include "platform/views/Button.h"
#include "platform/views/Dialog.h"
#include "platform/views/InputLine.h"
#include "platform/views/Label.h"
#include "platform/views/StaticText.h"

namespace {

// A program directory with VARNOK.CFG naming a table of 1000 types.
class Installation {
 public:
  Installation() {
    char tmpl[] = "/tmp/vkb.XXXXXX";
    root_ = mkdtemp(tmpl);
    program_ = root_ + "/";
    fixtures::WriteFileBytes(root_ + "/MAGEQUIP.DAT", fixtures::BuildEquipmentTable(fixtures::NumberedTypes(1000)));
    std::ofstream(root_ + "/VARNOK.CFG", std::ios::binary) << root_ + "/MAGEQUIP.DAT\r\n";
  }
  ~Installation() { std::filesystem::remove_all(root_); }
  const std::string& Root() const { return root_; }
  const std::string& Program() const { return program_; }

 private:
  std::string root_;
  std::string program_;
};

void StartUpToFirstFrame(benchmark::State& state) {
  Installation inst;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(inst.Root());  // the Open dialog lists the installation
  bool drawn = false;
  for (auto _ : state) {
    screen::MemoryDriver driver(80, 25);
    driver.PushKey(screen::kbEsc);  // read once the dialog's first frame is drawn
    common::ResetAppState();
    gamedata::ResetEquipmentTable();
    app::TEditorApp application(driver, inst.Program(), "");
    state.PauseTiming();
    drawn = driver.RowText(3).find("Open Saved Game") != std::string::npos;
    state.ResumeTiming();
  }
  if (!drawn) state.SkipWithError("the Open dialog was not drawn");
  std::filesystem::current_path(before);
  if (gamedata::EquipmentTable.Count != 1000) state.SkipWithError("the table did not load");
}
BENCHMARK(StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

// Dialogs with the usual controls, staggered so that every part of the
// screen is covered by several.
tv::TDialog* MakeDialog(int i) {
  const int x = (i * 7) % 40;
  const int y = 1 + (i * 3) % 12;
  auto* d = new tv::TDialog(tv::TRect(x, y, x + 40, y + 11), "Dialog " + std::to_string(i));
  auto* line = new tv::TInputLine(tv::TRect(3, 3, 37, 4), 60);
  line->SetText("A line of text to edit, longer than the field is wide");
  d->Insert(line);
  d->Insert(new tv::TLabel(tv::TRect(2, 2, 30, 3), "~N~ame of the thing", line));
  d->Insert(new tv::TStaticText(tv::TRect(3, 5, 37, 7),
                                "\x03Static text that wraps over two rows of the dialog, centred."));
  d->Insert(new tv::TButton(tv::TRect(8, 8, 18, 10), "~O~K", tv::cmOK, tv::bfDefault));
  d->Insert(new tv::TButton(tv::TRect(22, 8, 32, 10), "Cancel", tv::cmCancel, tv::bfNormal));
  return d;
}

void FullRedrawOfDialogs(benchmark::State& state) {
  screen::MemoryDriver driver(80, 25);
  tv::TApplication application(driver);
  application.Init();
  for (int i = 0; i < 12; ++i) tv::TProgram::deskTop->Insert(MakeDialog(i));
  for (auto _ : state) {
    tv::TProgram::Invalidate();
    application.Redraw();
    benchmark::DoNotOptimize(driver.At(40, 12));
  }
}
BENCHMARK(FullRedrawOfDialogs)->Unit(benchmark::kMicrosecond);

}  // namespace
