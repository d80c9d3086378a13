// A failed file operation's box keeps its text on its first line and gives
// the host's cause on a line of its own, for each host error the file layer
// can meet, in every command that writes or reads a file.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "Installation.h"
#include "app/EditorApp.h"
#include "common/AppState.h"
#include "platform/screen/KeyCodes.h"
#include "platform/system/FailureCause.h"
#include "platform/system/Fault.h"
#include "support/ScreenText.h"
#include "support/UiHarness.h"

namespace {

using apptest::Installation;
using apptest::OnScreen;
using screen::kbEnter;

// True when the rows from one of them on hold line, wrapped at blanks: it
// starts a row of its own.
bool EndsWithLine(const std::vector<std::string>& rows, const std::string& line) {
  std::string tail;
  for (std::size_t k = rows.size(); k-- > 0;) {
    tail = tail.empty() ? rows[k] : rows[k] + " " + tail;
    if (tail == line) return true;
  }
  return false;
}

struct Operation {
  const char* what;
  sys::FaultOp op;  // the call that fails, the first of its kind once armed
  // Scripts the command up to the failure; arm goes where the fault is armed.
  std::function<void(test::UiHarness&, const Installation&, std::function<void()> arm)> script;
  std::function<std::string(const Installation&)> firstLine;
  const char* causePrefix;  // what the second line says before the cause
  bool configured;          // false: the start asks for the equipment table
};

TEST(CauseLines, EachHostErrorShowsItsTextUnderTheMessage) {
  const Operation operations[] = {
      {"Save", sys::FaultOp::Open,
       [](test::UiHarness& ui, const Installation&, std::function<void()> arm) {
         ui.Key(screen::kbCtrlS).Then(arm).Key(kbEnter);
       },
       [](const Installation&) { return std::string("Error writing file."); }, "", true},
      {"Save as", sys::FaultOp::Write,
       [](test::UiHarness& ui, const Installation&, std::function<void()> arm) {
         ui.Key(screen::kbAltF).Key('v').Then([&ui, arm] {
           EXPECT_TRUE(OnScreen(ui, " Save File "));
           arm();
         });
         ui.Type("NEW").Key(kbEnter);
       },
       [](const Installation&) { return std::string("Error writing file."); }, "", true},
      {"Open", sys::FaultOp::Open,
       [](test::UiHarness& ui, const Installation&, std::function<void()> arm) {
         ui.Key(screen::kbCtrlO).Then([&ui, arm] {
           EXPECT_TRUE(OnScreen(ui, " Open Saved Game "));
           arm();
         });
         ui.Type("GAME2").Key(kbEnter);
       },
       [](const Installation&) { return std::string("Error reading file."); }, "Cannot open it: ", true},
      {"the Locate dialog", sys::FaultOp::Open,
       [](test::UiHarness& ui, const Installation& inst, std::function<void()> arm) {
         ui.Then([&ui, arm] {
           EXPECT_TRUE(OnScreen(ui, "Locate Equipment Table"));
           arm();
         });
         ui.Type(inst.dat).Key(kbEnter);
       },
       [](const Installation& inst) { return "Cannot open " + inst.TablePath() + "."; }, "", false},
      {"a report to a file", sys::FaultOp::Open,
       [](test::UiHarness& ui, const Installation&, std::function<void()> arm) {
         ui.Key(screen::kbCtrlP).Then([&ui, arm] {
           EXPECT_TRUE(OnScreen(ui, " Output to "));
           arm();
         });
         ui.Type("R.TXT").Key(kbEnter);
       },
       [](const Installation&) { return std::string("Error writing to R.TXT."); }, "", true},
  };
  for (const Operation& o : operations) {
    for (const int error : {EACCES, ENOSPC, EROFS, ENOENT, EISDIR, EIO}) {
      SCOPED_TRACE(std::string(o.what) + ": " + sys::CauseText(error));
      sys::ClearFaults();
      Installation inst;
      if (o.configured) inst.Configure();
      inst.WriteGame("GAME1.SAV", fixtures::GameSpec{});
      inst.WriteGame("GAME2.SAV", fixtures::GameSpec{});
      test::UiHarness ui;
      o.script(ui, inst, [&o, error] { sys::InjectHostFault(o.op, 1, error); });
      const std::string second = o.causePrefix + sys::CauseText(error);
      ui.Then([&] {
        EXPECT_TRUE(test::BoxReads(ui, o.firstLine(inst) + " " + second));
        EXPECT_TRUE(EndsWithLine(test::BoxText(ui), second));
      });
      ui.Key(kbEnter);
      if (!o.configured) {
        ui.Key(screen::kbEsc);
        EXPECT_TRUE(ui.Start<app::TEditorApp>(inst.program, "1").StartupCancelled());
        continue;
      }
      ui.Start<app::TEditorApp>(inst.program, "1");
      ui.Run();
    }
  }
  sys::ClearFaults();
}

}  // namespace
