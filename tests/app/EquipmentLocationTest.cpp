/*
 * Checks how the program finds the equipment table at its start and remembers where it is. A
 * VARNOK.CFG beside the program or in the user's configuration directory may name the table; where
 * neither leads to it, a dialog asks for the directory and the answer is written to one of the two
 * files. The tests prepare these files, queue the dialog's input and start the application, then
 * compare EquipmentPath, ConfigFileName, the table's record count and the bytes on disk. Failed
 * writes are injected and must leave the program running with the answer, while failed reads at
 * the start must end it.
 */
#include "app/EquipmentLocation.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "Installation.h"
#include "app/ConfigFile.h"
#include "app/EditorApp.h"
#include "common/AppState.h"
#include "gamedata/EquipmentTable.h"
#include "platform/screen/KeyCodes.h"
#include "platform/system/Fault.h"
#include "platform/system/File.h"
#include "support/MessageBoxText.h"
#include "support/ScreenText.h"
#include "support/UiHarness.h"

namespace {

using apptest::Installation;
using apptest::OnScreen;

constexpr const char* kDialogTitle = "Locate Equipment Table";

TEST(EquipmentLocation, TypedDirectoryGivesTheTablePathAndWritesOneLine) {
  struct TypedCase {
    const char* what;
    std::string (*typed)(const Installation&);
  };
  // Four spellings of one directory. Each must be stored as the same inst.TablePath(), so the
  // later starts do not depend on how it was typed.
  const TypedCase cases[] = {
      {"without a final separator", [](const Installation& i) { return i.dat; }},
      {"with a final separator", [](const Installation& i) { return i.dat + "/"; }},
      {"in another case", [](const Installation& i) { return i.root + "/dat"; }},
      {"from the home directory", [](const Installation&) { return std::string("~/dat"); }},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.what);
    Installation inst;
    test::UiHarness ui;
    ui.Then([&] {
      EXPECT_TRUE(OnScreen(ui, kDialogTitle));
      EXPECT_TRUE(OnScreen(ui, "Enter the path where MAGEQUIP.DAT can be found."));
      // The initial text is the current directory, selected; a long one
      // shows its end.
      const std::string current = inst.save + "/";
      // At most the last 40 characters are looked for. The min keeps the unsigned subtraction from
      // wrapping when the path is shorter than that.
      EXPECT_NE(ui.Row(12).find(current.substr(current.size() - std::min<std::size_t>(current.size(), 40))),
                std::string::npos)
          << ui.Row(12);
    });
    // The initial text is selected, so the first typed character replaces it and the line holds
    // just the typed directory.
    ui.Type(c.typed(inst)).Key(screen::kbEnter);
    ui.Key(screen::kbEsc);  // the Open dialog of a start without an argument
    auto& application = ui.Start<app::TEditorApp>(inst.program, "");
    EXPECT_FALSE(application.StartupCancelled());
    EXPECT_EQ(common::EquipmentPath, inst.TablePath());
    // None was anywhere: the answer goes to the user's configuration directory.
    EXPECT_EQ(app::ConfigFileName, inst.UserConfigPath());
    EXPECT_EQ(inst.ReadFile(inst.UserConfigPath()), inst.TablePath() + "\r\n");
    EXPECT_FALSE(std::filesystem::exists(inst.ConfigPath()));
    // The count shows that the table was loaded as well as located.
    EXPECT_EQ(gamedata::EquipmentTable.Count, 30);
  }
}

TEST(EquipmentLocation, DirectoryWithoutTheTableKeepsTheDialogOpen) {
  struct MissingCase {
    const char* what;
    std::string (*typed)(const Installation&);
    // Only a part of the path is compared, chosen for each case, as the scratch directory in front
    // of it differs from run to run.
    std::string (*shown)(const Installation&);  // the path's part visible in the box
  };
  const MissingCase cases[] = {
      {"no table there", [](const Installation& i) { return i.save; },
       [](const Installation& i) { return i.save + "/MAGEQUIP.DAT."; }},
      {"the file name itself", [](const Installation& i) { return i.TablePath(); },
       [](const Installation&) { return std::string("Cannot open"); }},
      {"empty text: the root", [](const Installation&) { return std::string(); },
       [](const Installation&) { return std::string("/MAGEQUIP.DAT."); }},
      // Quoted as built from the text, not as its expansion spells it.
      {"a relative directory that is not there", [](const Installation&) { return std::string("nosuch/x"); },
       [](const Installation&) { return std::string("Cannot open nosuch/x/MAGEQUIP.DAT."); }},
      {"the home directory", [](const Installation&) { return std::string("~/nosuch"); },
       [](const Installation& i) { return i.root + "/nosuch/MAGEQUIP.DAT."; }},
  };
  for (const MissingCase& c : cases) {
    SCOPED_TRACE(c.what);
    Installation inst;
    test::UiHarness ui;
    const std::string typed = c.typed(inst);
    // Typing nothing would leave the initial directory in the line, so the empty case has to clear
    // it with Ctrl-Y. The empty text then stands for the root.
    if (typed.empty()) {
      ui.Key(screen::kbCtrlY);
    } else {
      ui.Type(typed);
    }
    ui.Key(screen::kbEnter).Then([&] {
      EXPECT_TRUE(OnScreen(ui, " Error "));
      EXPECT_TRUE(OnScreen(ui, "Cannot open"));
      EXPECT_TRUE(test::BoxShows(ui, c.shown(inst)));
    });
    ui.Key(screen::kbEnter).Then([&] {
      EXPECT_FALSE(OnScreen(ui, "Cannot open"));
      EXPECT_TRUE(OnScreen(ui, kDialogTitle));
      // A failed try must leave no path behind, or later code would take the table as found.
      EXPECT_EQ(common::EquipmentPath, "");
      if (!typed.empty()) {
        // The line keeps the text as typed (its end is in view).
        EXPECT_NE(ui.Row(12).find(typed.substr(typed.size() > 15 ? typed.size() - 15 : 0)), std::string::npos)
            << ui.Row(12);
      }
    });
    ui.Key(screen::kbEsc);
    auto& application = ui.Start<app::TEditorApp>(inst.program, "");
    // Esc in the location dialog gives up the start. Nothing may be left on disk then, neither a
    // configuration file nor the directory made for one.
    EXPECT_TRUE(application.StartupCancelled());
    EXPECT_FALSE(std::filesystem::exists(inst.ConfigPath()));
    EXPECT_FALSE(std::filesystem::exists(inst.root + "/xdg"));
  }
}

TEST(EquipmentLocation, APathOverTheLimitIsRefusedNotCut) {
  // These 250 characters and the 13 of "/MAGEQUIP.DAT" make 263, over the limit. The 242 used
  // further down make exactly 255, the longest path that is accepted.
  const std::string dir = "/" + std::string(249, 'A');
  std::string path;
  EXPECT_FALSE(app::EquipmentPathIn(dir, &path));
  // The refused path is still handed back uncut, so a caller can quote it in full.
  EXPECT_EQ(path, dir + "/MAGEQUIP.DAT");
  EXPECT_TRUE(app::EquipmentPathIn("/" + std::string(241, 'A'), &path));
  EXPECT_EQ(path.size(), 255u);

  Installation inst;
  test::UiHarness ui;
  // The same directory typed in the dialog brings the usual error box, and the dialog stays open
  // for another try.
  ui.Type(dir).Key(screen::kbEnter).Then([&] { EXPECT_TRUE(OnScreen(ui, "Cannot open")); });
  ui.Key(screen::kbEnter).Then([&] { EXPECT_TRUE(OnScreen(ui, kDialogTitle)); }).Key(screen::kbEsc);
  EXPECT_TRUE(ui.Start<app::TEditorApp>(inst.program, "").StartupCancelled());
}

TEST(EquipmentLocation, ConfigurationFileDecidesWhetherTheDialogComes) {
  struct ConfigCase {
    const char* what;
    std::string (*bytes)(const Installation&);
    // True where the first line does not lead to a table, whether it is empty, too long or names a
    // file that is gone.
    bool dialog;
  };
  const ConfigCase cases[] = {
      {"the path and CR LF", [](const Installation& i) { return i.TablePath() + "\r\n"; }, false},
      {"no line end", [](const Installation& i) { return i.TablePath(); }, false},
      {"LF only", [](const Installation& i) { return i.TablePath() + "\n"; }, false},
      {"further lines ignored", [](const Installation& i) { return i.TablePath() + "\r\nD:\\FG\\\r\n"; }, false},
      {"empty file", [](const Installation&) { return std::string(); }, true},
      {"empty line", [](const Installation&) { return std::string("\r\n"); }, true},
      {"table moved", [](const Installation& i) { return i.root + "/GONE/MAGEQUIP.DAT\r\n"; }, true},
      {"line past the limit", [](const Installation& i) { return i.TablePath() + std::string(300, 'x'); }, true},
  };
  for (const ConfigCase& c : cases) {
    SCOPED_TRACE(c.what);
    Installation inst;
    const std::string bytes = c.bytes(inst);
    // Written beside the program. No user's file is made in this test, so these bytes alone
    // decide.
    inst.WriteConfig(bytes);
    test::UiHarness ui;
    if (c.dialog) ui.Then([&] { EXPECT_TRUE(OnScreen(ui, kDialogTitle)); });
    ui.Key(screen::kbEsc);  // the location dialog, or else the Open dialog
    auto& application = ui.Start<app::TEditorApp>(inst.program, "");
    // One Esc is queued for both outcomes. It cancels the start only if it met the location
    // dialog, so this flag tells which dialog came.
    EXPECT_EQ(application.StartupCancelled(), c.dialog);
    EXPECT_EQ(inst.ReadFile(inst.ConfigPath()), bytes);  // never rewritten here
    if (!c.dialog) {
      EXPECT_EQ(common::EquipmentPath, inst.TablePath());
    }
  }
}

TEST(EquipmentLocation, SecondStartGoesStraightOn) {
  Installation inst;
  {
    // The block ends the first harness and its application before the second start, so only the
    // file on disk and the global state carry over.
    test::UiHarness ui;
    ui.Type(inst.dat).Key(screen::kbEnter).Key(screen::kbEsc);
    EXPECT_FALSE(ui.Start<app::TEditorApp>(inst.program, "").StartupCancelled());
  }
  // The table is global and would keep the records of the first start; after the reset, the count
  // of 30 below can only come from a new load.
  gamedata::ResetEquipmentTable();
  test::UiHarness ui;
  // No location dialog: the first dialog is the Open dialog.
  ui.Then([&] { EXPECT_TRUE(OnScreen(ui, "Open Saved Game")); }).Key(screen::kbEsc);
  EXPECT_FALSE(ui.Start<app::TEditorApp>(inst.program, "").StartupCancelled());
  EXPECT_EQ(common::EquipmentPath, inst.TablePath());
  EXPECT_EQ(gamedata::EquipmentTable.Count, 30);
}

TEST(EquipmentLocation, WhichConfigurationFileIsReadAndWhichWritten) {
  // The two places a VARNOK.CFG can stand in: kBeside is the program's own directory, kUser the
  // user's configuration directory.
  enum Where { kNone, kBeside, kUser };
  enum Holds { kAbsent, kTable, kMoved };  // a VARNOK.CFG naming the table, or one that moved
  struct PlaceCase {
    const char* what;
    Holds beside;
    bool besideWritable;
    Holds user;
    Where read;     // the file that names the table at start, or kNone: the dialog comes
    Where written;  // where the dialog's answer goes
  };
  // A file that names a moved table does not end the search: the user's file is still tried. An
  // answer goes to the file beside the program if there is one that can be written, and otherwise
  // to the user's, even where that one has to be made first.
  const PlaceCase cases[] = {
      {"none anywhere", kAbsent, true, kAbsent, kNone, kUser},
      {"beside, naming the table", kTable, true, kAbsent, kBeside, kNone},
      {"beside moved, writable", kMoved, true, kAbsent, kNone, kBeside},
      {"beside moved, not writable", kMoved, false, kAbsent, kNone, kUser},
      {"beside moved, the user's naming the table", kMoved, true, kTable, kUser, kNone},
      {"only the user's, moved", kAbsent, true, kMoved, kNone, kUser},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    Installation inst;
    const std::string table = inst.TablePath() + "\r\n";
    const std::string moved = inst.root + "/GONE/MAGEQUIP.DAT\r\n";
    if (c.beside != kAbsent) {
      inst.WriteConfig(c.beside == kTable ? table : moved);
      // The file stays readable, so its moved path is still found at the start; only writing the
      // answer there is ruled out.
      if (!c.besideWritable) ::chmod(inst.ConfigPath().c_str(), 0444);
    }
    if (c.user != kAbsent) {
      const std::string& bytes = c.user == kTable ? table : moved;
      std::filesystem::create_directories(inst.root + "/xdg/varnok");
      fixtures::WriteFileBytes(inst.UserConfigPath(), fixtures::Bytes(bytes.begin(), bytes.end()));
    }
    // Kept to show afterwards that the file which was not to be written still has the same
    // content.
    const std::string besideBefore = inst.ReadFile(inst.ConfigPath());
    const std::string userBefore = inst.ReadFile(inst.UserConfigPath());
    test::UiHarness ui;
    // Only where no file names the table does the dialog come. In the other cases typed text would
    // land in the Open dialog instead.
    if (c.read == kNone) {
      ui.Then([&] { EXPECT_TRUE(OnScreen(ui, kDialogTitle)); }).Type(inst.dat).Key(screen::kbEnter);
    }
    ui.Then([&] { EXPECT_TRUE(OnScreen(ui, "Open Saved Game")); }).Key(screen::kbEsc);
    EXPECT_FALSE(ui.Start<app::TEditorApp>(inst.program, "").StartupCancelled());
    EXPECT_EQ(common::EquipmentPath, inst.TablePath());
    // The file that named the table stays in use; after the dialog it is the one that took the
    // answer. For "beside moved, not writable" that is the user's file.
    const Where inUse = c.read != kNone ? c.read : c.written;
    EXPECT_EQ(app::ConfigFileName, inUse == kBeside ? inst.ConfigPath() : inst.UserConfigPath());
    EXPECT_EQ(inst.ReadFile(inst.ConfigPath()), c.written == kBeside ? table : besideBefore);
    EXPECT_EQ(inst.ReadFile(inst.UserConfigPath()), c.written == kUser ? table : userBefore);
    // The user's directory exists only where a file was put there.
    EXPECT_EQ(std::filesystem::exists(inst.root + "/xdg"), c.user != kAbsent || c.written == kUser);

    // The next start goes straight on with the file written.
    gamedata::ResetEquipmentTable();
    // A second harness repeats the start on the same disk. Its first dialog must be the Open
    // dialog, and no answer is queued for another one.
    test::UiHarness again;
    again.Then([&] { EXPECT_TRUE(OnScreen(again, "Open Saved Game")); }).Key(screen::kbEsc);
    EXPECT_FALSE(again.Start<app::TEditorApp>(inst.program, "").StartupCancelled());
    // Where the file beside the program is still out of date, the start must pass over it again
    // and settle on the user's file.
    EXPECT_EQ(app::ConfigFileName, inUse == kBeside ? inst.ConfigPath() : inst.UserConfigPath());
  }
}

// Starts without any VARNOK.CFG, answers the location dialog with the
// table's directory, and expects the box that says the answer is kept for
// this run only, then the program going on with the table.
void ExpectAnswerKeptForThisRun(const Installation& inst, const std::string& cause,
                                const std::function<void()>& beforeOK = [] {}) {
  test::UiHarness ui;
  // beforeOK runs between the typing and Enter. A fault armed there counts calls from OK onwards
  // and is not used up by the earlier search for configuration files.
  ui.Type(inst.dat).Then(beforeOK).Key(screen::kbEnter).Then([&] {
    // Read across the rows, however the box breaks or shortens the path.
    const std::vector<std::string> box = test::BoxText(ui);
    EXPECT_TRUE(test::RowsRead(box, "Cannot write " + inst.UserConfigPath() +
                                        ". The place of MAGEQUIP.DAT is kept for this run only. " + cause));
    // The cause must be the box's whole last row, not the end of a longer one. The test for an
    // empty box is needed because back() on an empty vector is undefined.
    EXPECT_EQ(box.empty() ? "" : box.back(), cause);
    EXPECT_TRUE(OnScreen(ui, " Warning "));
  });
  ui.Key(screen::kbEnter);
  ui.Then([&] { EXPECT_TRUE(OnScreen(ui, "Open Saved Game")); }).Key(screen::kbEsc);
  // The failed write costs only the memory of the answer: the start is not cancelled and the table
  // is loaded from the typed place.
  EXPECT_FALSE(ui.Start<app::TEditorApp>(inst.program, "").StartupCancelled());
  EXPECT_EQ(common::EquipmentPath, inst.TablePath());
  EXPECT_EQ(gamedata::EquipmentTable.Count, 30);
}

TEST(EquipmentLocation, AnAnswerThatCannotBeWrittenIsKeptForThisRun) {
  struct FailedWriteCase {
    const char* what;
    sys::FaultOp op;
    int nth;  // counted from OK: the dialog's check opens and closes the table first
    int hostError;
    const char* cause;
  } const cases[] = {
      {"refused", sys::FaultOp::Open, 2, EACCES, "Permission denied"},
      {"a full disk", sys::FaultOp::Write, 1, ENOSPC, "No space left on device"},
      {"a failed close", sys::FaultOp::Close, 2, EIO, "Input/output error"},
  };
  for (const FailedWriteCase& c : cases) {
    SCOPED_TRACE(c.what);
    Installation inst;
    // For "refused" the first open after OK is the dialog's look at the table and the second is
    // VARNOK.CFG, hence 2. The check writes nothing, so the first write is already the
    // configuration file's.
    ExpectAnswerKeptForThisRun(inst, c.cause, [&] { sys::InjectHostFault(c.op, c.nth, c.hostError); });
    // Armed faults are shared by the whole process, so one that was not reached would strike in
    // the next case.
    sys::ClearFaults();
  }
}

// A configuration directory that cannot be made (a home directory owned by
// another user, or none) gives the cause of the directory, not of the file.
TEST(EquipmentLocation, AConfigurationDirectoryThatCannotBeMadeKeepsTheAnswerForThisRun) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may make a directory anywhere";
  Installation inst;
  // Mode 0500 lets the owner read and enter the directory but make nothing in it. The varnok
  // directory below it therefore cannot be created, and the host reports "Permission denied".
  ASSERT_EQ(::mkdir((inst.root + "/xdg").c_str(), 0500), 0);
  ExpectAnswerKeptForThisRun(inst, "Permission denied");
  ::chmod((inst.root + "/xdg").c_str(), 0700);
}

TEST(EquipmentLocationDeathTest, InputOutputErrorsEndTheProgramWithTheirNumber) {
  struct FatalCase {
    const char* what;
    sys::FaultOp op;
    // The number serves twice: it is the exit code and it stands in the "Runtime error" line.
    int error;
    void (*run)();
    int hostError = 0;  // injected instead of the DOS number; its text ends the line
    const char* cause = "";
  };
  // An injected EIO must end with the same number as ioReadError injected directly, and EACCES
  // with ioAccessDenied; the host's text is only added to the line.
  const FatalCase cases[] = {
      {"reading VARNOK.CFG", sys::FaultOp::Read, sys::ioReadError, [] { app::ReadConfigLine(); }},
      {"loading the table", sys::FaultOp::Read, sys::ioReadError, [] { app::LoadEquipmentTable(); }},
      {"reading VARNOK.CFG, a host error", sys::FaultOp::Read, sys::ioReadError, [] { app::ReadConfigLine(); }, EIO,
       "VARNOK.CFG: Input/output error"},
      {"opening the table, refused", sys::FaultOp::Open, sys::ioAccessDenied, [] { app::LoadEquipmentTable(); },
       EACCES, "MAGEQUIP.DAT: Permission denied"},
  };
  // The default death test style forks at the statement, so the scratch
  // installation is the parent's and is removed with it.
  for (const FatalCase& c : cases) {
    SCOPED_TRACE(c.what);
    Installation inst;
    inst.Configure();
    // The loaders are called directly, without a start that would look for these paths, so both
    // are set by hand.
    app::ConfigFileName = inst.ConfigPath();
    common::EquipmentPath = inst.TablePath();
    // The statement runs in a child process, so a fault armed in it never reaches the parent and
    // needs no clearing. The pattern wants the cause at the very end of the output; with an empty
    // cause, whatever follows the number is accepted.
    EXPECT_EXIT(
        {
          if (c.hostError != 0) {
            sys::InjectHostFault(c.op, 1, c.hostError);
          } else {
            sys::InjectFault(c.op, 1, c.error);
          }
          c.run();
        },
        testing::ExitedWithCode(c.error), "Runtime error " + std::to_string(c.error) + ": .*" + c.cause + "\n$");
  }
}

}  // namespace
