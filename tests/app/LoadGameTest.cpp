/*
 * Runs CheckGameFile and then LoadGame on files in a scratch installation, and checks the
 * program-wide state they leave: the dialog, the file name, the modified flag and the enabled
 * commands. Most tests begin with a good game open, so that a refused file can be seen to close it
 * and a missing one to leave it alone. Injected faults are program-wide too, so they are set after
 * the session has started and cleared between rounds.
 */
#include "app/LoadGame.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "Installation.h"
#include "app/EditorApp.h"
#include "app/GameFileCheck.h"
#include "common/AppState.h"
#include "common/Commands.h"
#include "gamedata/SavedGame.h"
#include "platform/screen/KeyCodes.h"
#include "platform/system/Fault.h"
#include "platform/system/File.h"
#include "support/ScreenText.h"
#include "support/UiHarness.h"

namespace {

using apptest::Installation;
using apptest::OnScreen;

bool GameCommandsEnabled() {
  return tv::TView::CommandEnabled(common::cmSaveGame) && tv::TView::CommandEnabled(common::cmSaveGameAs) &&
         tv::TView::CommandEnabled(common::cmPrintGame);
}

// Not the exact opposite of GameCommandsEnabled: a mixed state fails both, and cmAssignType is
// looked at here but not there.
bool GameCommandsDisabled() {
  return !tv::TView::CommandEnabled(common::cmSaveGame) && !tv::TView::CommandEnabled(common::cmSaveGameAs) &&
         !tv::TView::CommandEnabled(common::cmPrintGame) && !tv::TView::CommandEnabled(common::cmAssignType);
}

// The program started on an installation with GAME1.SAV open.
struct Session {
  // The order matters: the installation is built before the harness and destroyed after it, so the
  // files outlast the program's views.
  Installation inst;
  test::UiHarness ui;
  Session() {
    inst.Configure();
    fixtures::GameSpec spec;
    spec.title = "First game";
    inst.WriteGame("GAME1.SAV", spec);
    ui.Start<app::TEditorApp>(inst.program, "1");
    // An ASSERT_ macro cannot be used in a constructor, so a failed start is recorded and the test
    // goes on.
    EXPECT_NE(common::GameDialog, nullptr);
  }
  // Opens name the way start-up and Open do; a box that comes is checked
  // to show message and closed with Enter.
  void Open(const std::string& name, const std::string& message) {
    // Queued before the call below, because the error box waits for its key inside CheckGameFile
    // or LoadGame. The message is captured by value, as the step runs later.
    ui.Then([this, message] {
      EXPECT_TRUE(OnScreen(ui, " Error "));
      EXPECT_TRUE(test::BoxReads(ui, message));
    });
    ui.Key(screen::kbEnter);
    // CheckGameFile puts the full path it found in GameFileName, and that is what gets loaded, not
    // the name as typed. When it refuses, LoadGame is not called.
    if (app::CheckGameFile(name)) app::LoadGame(common::GameFileName);
  }
  void ExpectNoGameOpen() {
    EXPECT_EQ(common::GameDialog, nullptr);
    EXPECT_EQ(common::GameFileName, "No file open");
    EXPECT_FALSE(common::GameModified);
    EXPECT_TRUE(GameCommandsDisabled());
    EXPECT_FALSE(OnScreen(ui, "First game"));
  }
};

TEST(LoadGame, RefusedFilesLeaveNoGameOpen) {
  struct RefusedCase {
    const char* what;
    void (*make)(const Installation&);
    const char* message;
  };
  const RefusedCase cases[] = {
      {"play by mail",
       [](const Installation& i) {
         fixtures::GameSpec spec;
         spec.lengthDelta = 1;
         i.WriteGame("BAD.SAV", spec);
       },
       "Cannot edit PBM files"},
      {"shorter than its header",
       [](const Installation& i) {
         fixtures::Bytes bytes = fixtures::BuildGame(fixtures::GameSpec{}).bytes;
         // Cut to 100 bytes, the file ends inside its header.
         bytes.resize(100);
         fixtures::WriteFileBytes(i.save + "/BAD.SAV", bytes);
       },
       "Error reading file. The file is too short."},
      {"empty",
       [](const Installation& i) { fixtures::WriteFileBytes(i.save + "/BAD.SAV", {}); },
       "Error reading file. The file is too short."},
      {"so short that two blocks overlap",
       [](const Installation& i) {
         fixtures::GameSpec spec;
         spec.campaign = false;
         // Long enough to get past the "too short" message, so the overlap is found by a check of
         // its own.
         spec.lengthDelta = -427;
         i.WriteGame("BAD.SAV", spec);
       },
       "Error reading file. Two of its blocks would overlap."},
      {"read-only: not opened for reading and writing",
       [](const Installation& i) {
         i.WriteGame("BAD.SAV", fixtures::GameSpec{});
         chmod((i.save + "/BAD.SAV").c_str(), 0444);
       },
       "Error reading file. The file is read-only. Copy it to a file you may write, or make it writable, and "
       "open that."},
      {"read-only, and nobody may read it either",
       [](const Installation& i) {
         i.WriteGame("BAD.SAV", fixtures::GameSpec{});
         chmod((i.save + "/BAD.SAV").c_str(), 0444);
         // Mode 0444 already refuses the open for writing. Failing the second open as well must
         // give the system's reason instead of the advice to copy the file.
         sys::InjectHostFault(sys::FaultOp::Open, 2, EACCES);
       },
       "Error reading file. Cannot open it: Permission denied"},
      {"a directory",
       [](const Installation& i) { mkdir((i.save + "/BAD.SAV").c_str(), 0755); },
       "Error reading file. Cannot open it: Is a directory"},
      {"refused by the host",
       [](const Installation& i) {
         i.WriteGame("BAD.SAV", fixtures::GameSpec{});
         // This file is writable, so the same EACCES must not be reported as read-only.
         sys::InjectHostFault(sys::FaultOp::Open, 1, EACCES);
       },
       "Error reading file. Cannot open it: Permission denied"},
      {"a read that fails",
       [](const Installation& i) {
         i.WriteGame("BAD.SAV", fixtures::GameSpec{});
         sys::InjectHostFault(sys::FaultOp::Read, 1, EIO);
       },
       "Error reading file. A read failed: Input/output error"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fault the previous case left unused would otherwise strike while the new session starts.
    sys::ClearFaults();
    Session s;
    c.make(s.inst);
    s.Open("BAD.SAV", c.message);
    s.ExpectNoGameOpen();
  }
}

TEST(LoadGame, FailingInputOutputAtAnyStepLeavesNoGameOpen) {
  // Count the calls of a load that succeeds, then fail each one in turn.
  int calls[static_cast<int>(sys::FaultOp::Count)] = {};
  {
    Session s;
    s.inst.WriteGame("GAME2.SAV", fixtures::GameSpec{});
    // Starts the count after start-up and the writing of GAME2.SAV, so that it covers the check
    // and the load alone.
    sys::ClearFaults();
    ASSERT_TRUE(app::CheckGameFile("GAME2.SAV"));
    app::LoadGame(common::GameFileName);
    ASSERT_NE(common::GameDialog, nullptr);
    for (sys::FaultOp op : {sys::FaultOp::Open, sys::FaultOp::Read, sys::FaultOp::Seek, sys::FaultOp::Close})
      calls[static_cast<int>(op)] = sys::FaultCalls(op);
  }
  // With no read counted, the loop below would skip reads and still pass.
  ASSERT_GE(calls[static_cast<int>(sys::FaultOp::Read)], 1);
  for (sys::FaultOp op : {sys::FaultOp::Open, sys::FaultOp::Read, sys::FaultOp::Seek, sys::FaultOp::Close}) {
    // Calls count from 1, so three reads give rounds with n = 1, 2 and 3, each on a fresh session.
    for (int n = 1; n <= calls[static_cast<int>(op)]; ++n) {
      SCOPED_TRACE("operation " + std::to_string(static_cast<int>(op)) + ", call " + std::to_string(n));
      Session s;
      s.inst.WriteGame("GAME2.SAV", fixtures::GameSpec{});
      sys::ClearFaults();
      // Cleared at the same point as in the counting run, so n names the same call. Seek and close
      // faults carry the read error too: even a failing close refuses the game, with the message
      // of a failed read.
      sys::InjectFault(op, n, op == sys::FaultOp::Open ? sys::ioAccessDenied : sys::ioReadError);
      // A DOS number alone gives no cause to name.
      s.Open("GAME2.SAV", op == sys::FaultOp::Open ? "Error reading file. Cannot open it."
                                                   : "Error reading file. A read failed.");
      s.ExpectNoGameOpen();
    }
  }
}

TEST(LoadGame, MissingFileChangesNothing) {
  struct MissingCase {
    const char* typed;
    const char* shown;
  };
  // The message gives the resolved name: "game4.sav" comes out in capitals, and
  // "../SAVE/./GAME4.SAV", taken from SAVE as the current directory, loses its dots.
  for (const MissingCase& c : {MissingCase{"GAME4.SAV", "/SAVE/GAME4.SAV."}, MissingCase{"game4.sav", "/SAVE/GAME4.SAV."},
                               MissingCase{"../SAVE/./GAME4.SAV", "/SAVE/GAME4.SAV."}}) {
    SCOPED_TRACE(c.typed);
    Session s;
    const std::string open = common::GameFileName;
    // Kept to show that the same dialog stays open, not a new one for the same game.
    tv::TView* dialog = common::GameDialog;
    s.Open(c.typed, "Cannot open " + s.inst.save + "/GAME4.SAV. No such file or directory");
    EXPECT_EQ(common::GameFileName, open);
    EXPECT_EQ(common::GameDialog, dialog);
    EXPECT_TRUE(GameCommandsEnabled());
    // Asked separately, since GameCommandsEnabled leaves this command out.
    EXPECT_TRUE(tv::TView::CommandEnabled(common::cmAssignType));
  }
}

TEST(LoadGame, NameMatchesTheFileOnDiskWithoutRegardToCase) {
  Session s;
  fixtures::GameSpec spec;
  spec.title = "Lower case";
  s.inst.WriteGame("game7.sav", spec);
  // Has to stop the test on failure: GameFileName would still name GAME1.SAV, and the load would
  // open that.
  ASSERT_TRUE(app::CheckGameFile("GAME7.SAV"));
  // The name takes the spelling on disk, not the one typed.
  EXPECT_EQ(common::GameFileName, s.inst.save + "/game7.sav");
  app::LoadGame(common::GameFileName);
  EXPECT_EQ(gamedata::SavedGame.GameTitle, "Lower case");
  EXPECT_NE(common::GameDialog, nullptr);
}

TEST(LoadGame, CommandsAreEnabledOnceTheFileIsFoundAndStayAfterAGoodLoad) {
  // No Session here: it opens a game at once, and the commands have to be seen disabled first.
  Installation inst;
  inst.Configure();
  inst.WriteGame("GAME2.SAV", fixtures::GameSpec{});
  test::UiHarness ui;
  ui.Key(screen::kbEsc);  // the Open dialog of a start without an argument
  ui.Start<app::TEditorApp>(inst.program, "");
  EXPECT_TRUE(GameCommandsDisabled());
  ASSERT_TRUE(app::CheckGameFile("GAME2.SAV"));
  EXPECT_TRUE(GameCommandsEnabled());
  // The commands are on while no dialog exists yet, so it is the check that enables them, not the
  // load.
  EXPECT_EQ(common::GameDialog, nullptr);
  // Set by hand so that the load can be seen to clear it.
  common::GameModified = true;
  app::LoadGame(common::GameFileName);
  EXPECT_TRUE(GameCommandsEnabled());
  EXPECT_FALSE(common::GameModified);
  EXPECT_NE(common::GameDialog, nullptr);
}

}  // namespace
