// The game report: its bytes for a worked example, what it reads from the
// editor and the game image, and where it goes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>

#include "ReportFixture.h"
#include "app/PrintGame.h"
#include "common/MessageBox.h"
#include "controls/WordInputLine.h"
#include "editor/UnitFields.h"
#include "platform/screen/KeyCodes.h"
#include "platform/system/Fault.h"
#include "platform/system/File.h"
#include "platform/system/OutputWait.h"
#include "platform/views/InputLine.h"
#include "reports/GameReport.h"
#include "reports/ReportOutput.h"
#include "support/EnvVar.h"
#include "support/ProcessEnded.h"
#include "support/Pty.h"

namespace reportstest {
namespace {

std::vector<fixtures::TypeSpec> Types() {
  return {{.name = "Black Knights", .unitClass = 0}, {.name = "Longbowmen", .unitClass = 3},
          {.name = "Catapult", .unitClass = 8}};
}

// Player 1: a deployed unit with item 27, a dead one, a reserve unit with a
// three-character name and no item, a broken one with a 30-character name
// and more kills than their column holds, and one of status 3 with an item
// and a type outside the tables. Player 2 has only a dead unit.
fixtures::GameSpec Game() {
  fixtures::GameSpec spec;
  spec.title = "Battle of the Fixtures";
  spec.currentTurn = 7;
  spec.turnLimit = 30;
  spec.units = {
      {.record = 0, .name = "Knights", .column = 12, .row = 7, .typeIndex = 0, .experience = 150, .kills = 3,
       .magicItem = 27, .morale = 85, .dead = 0, .wounds = 2, .status = 2},
      {.record = 2, .name = "Archers", .typeIndex = 1, .kills = 4, .morale = 40, .status = 0},
      {.record = 4, .name = "Orc", .typeIndex = 1, .morale = 50, .status = 1},
      {.record = 6, .name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", .column = 5, .row = 6, .typeIndex = 2,
       .experience = 10, .kills = 12345, .magicItem = 1, .morale = 60, .wounds = 1, .status = 4},
      {.record = 8, .name = "Ghost", .column = 1, .row = 2, .typeIndex = 999, .magicItem = 200, .morale = 70,
       .status = 3},
      {.record = 1, .name = "Fallen", .typeIndex = 0, .morale = 10, .status = 0},
  };
  return spec;
}

// The report of Game() from line 4 on. Columns:
//          1         2         3         4         5         6         7
// 1234567890123456789012345678901234567890123456789012345678901234567890
const std::string kBody =
    "Turn 7 of 30\r\n"
    "\r\n"
    "PLAYER 1                Kill Item  Exp  Mor Wnd Dead Col Row     Type\r\n"
    "Knights                    3  StH  150   85   2   0  12   7  Black Knights\r\n"
    "Orc                        0  ---    0   50   0   0   0   0  Longbowmen\r\n"
    "ABCDEFGHIJKLMNOPQRSTUVWX12345  MSw   10   60   1   0   5   6  Catapult\r\n"
    "Ghost                      0  ???    0   70   0   0   1   2  ?\r\n"
    "\r\n"
    "PLAYER 2                Kill Item  Exp  Mor Wnd Dead Col Row     Type\r\n"
    "\f";

class GameReportTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    LoadTypes(Types());
  }
  std::string Print(std::optional<std::string> dest) { return Answer([] { app::PrintGameReport(); }, dest); }
};

TEST_F(GameReportTest, WorkedExample) {
  ASSERT_NO_FATAL_FAILURE(OpenGame(Game()));
  EXPECT_EQ(reports::GameReportText("/games/GAME1.SAV", "Battle of the Fixtures", gamedata::SavedGame),
            "/games/GAME1.SAV\r\nBattle of the Fixtures\r\n\r\n" + kBody);
}

TEST_F(GameReportTest, BothPlayersListedAndEmptyGame) {
  fixtures::GameSpec spec = Game();
  spec.units = {{.record = 1, .name = "Orcs", .column = 20, .row = 3, .typeIndex = 2, .morale = 90, .status = 2},
                {.record = 3, .name = "Trolls", .column = 21, .row = 4, .typeIndex = 0, .morale = 95, .status = 1}};
  ASSERT_NO_FATAL_FAILURE(OpenGame(spec));
  const std::string heading = "Kill Item  Exp  Mor Wnd Dead Col Row     Type\r\n";
  EXPECT_EQ(reports::GameReportText("G.SAV", "", gamedata::SavedGame),
            "G.SAV\r\n\r\n\r\nTurn 7 of 30\r\n\r\n"
            "PLAYER 1                " + heading +
            "\r\n"
            "PLAYER 2                " + heading +
            "Orcs                       0  ---    0   90   0   0  20   3  Catapult\r\n"
            "Trolls                     0  ---    0   95   0   0  21   4  Black Knights\r\n"
            "\f");
}

// The game as the editor shows it: the title, the turn and the focused
// unit's fields as typed, without committing them; a field that would
// refuse its text prints the stored value, and a turn of 0 prints as 1.
// Printing changes nothing and shows no message.
TEST_F(GameReportTest, PrintsTheGameAsTheEditorShowsIt) {
  struct Case {
    const char* what;
    const char* turn;
    const char* morale;      // Knights' field, not committed
    const char* experience;  // likewise
    const char* turnLine;    // the report's line
    const char* knights;     // Knights' line
  } const cases[] = {
      {"typed", "9", "11", "151", "Turn 9 of 30", "Knights                    3  StH  151   11   2   0  12   7  Black Knights"},
      {"turn 0", "0", "85", "150", "Turn 1 of 30", "Knights                    3  StH  150   85   2   0  12   7  Black Knights"},
      {"refused", "31", "101", "", "Turn 7 of 30", "Knights                    3  StH  150   85   2   0  12   7  Black Knights"},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(OpenGame(Game()));
    editor::TGameDialog& dialog = *editor::Editor();
    dialog.TitleLine->data = "Edited, not saved";
    dialog.TurnLine->data = c.turn;
    dialog.MoraleLine->data = c.morale;
    dialog.ExperienceLine->data = c.experience;
    gamedata::SavedGame.UnitTable[4].Kills = 8;  // Orc, in the table
    const gamedata::TSavedGame before = gamedata::SavedGame;
    EXPECT_EQ(Print(tmp_ / "REPORT.TXT"), "") << c.what;
    std::string body = kBody;
    body.replace(body.find("Turn 7 of 30"), 12, c.turnLine);
    const std::size_t knights = body.find("Knights ");
    body.replace(knights, body.find('\r', knights) - knights, c.knights);
    body.replace(body.find("Orc                        0"), 28, "Orc                        8");
    EXPECT_EQ(test::TempDir::Read(tmp_ / "REPORT.TXT"), common::GameFileName + "\r\nEdited, not saved\r\n\r\n" + body)
        << c.what;
    EXPECT_EQ(std::memcmp(&before.UnitTable, &gamedata::SavedGame.UnitTable, sizeof before.UnitTable), 0) << c.what;
    EXPECT_EQ(std::memcmp(&before.UnitTableCopy, &gamedata::SavedGame.UnitTableCopy, sizeof before.UnitTable), 0);
    EXPECT_EQ(gamedata::SavedGame.CurrentTurn, 7);
    EXPECT_EQ(dialog.MoraleLine->data, c.morale);
    EXPECT_FALSE(common::GameModified);
    EXPECT_EQ(fixtures::ReadFileBytes(common::GameFileName), game_);
  }
}

TEST_F(GameReportTest, PrinterIsTheSpoolerFedTheReportBytes) {
  ASSERT_NO_FATAL_FAILURE(OpenGame(Game()));
  StandInSpooler("echo request id is lp-1; echo warning >&2; /bin/cat > " + tmp_ / "printed");
  EXPECT_TRUE(test::RowsRead(Print("PRN"), ""));
  EXPECT_EQ(test::TempDir::Read(tmp_ / "printed"),
            common::GameFileName + "\r\nBattle of the Fixtures\r\n\r\n" + kBody);
}

// Every failure is told once with the destination as typed, and the
// cause or the reason of the refusal on a line of its own; the game stays open and its file,
// the equipment table, VARNOK.CFG and the files that links and terminals
// lead to stay as they were.
TEST_F(GameReportTest, FailuresAreToldAndLoseNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenGame(Game()));
  const fixtures::Bytes table = fixtures::ReadFileBytes(common::EquipmentPath);
  common::ConfigFileName = tmp_.Write("VARNOK.CFG", common::EquipmentPath + "\r\n");
  const std::string notes = tmp_.Write("notes.txt", "mine");
  std::filesystem::create_symlink(common::GameFileName, tmp_ / "LINK.SAV");
  std::filesystem::create_symlink(notes, tmp_ / "NOTES.LNK");
  std::filesystem::create_hard_link(common::EquipmentPath, tmp_ / "TABLE.DAT");
  test::Pty terminal;
  struct Case {
    const char* what;
    std::string spooler;  // empty: none on PATH
    std::string dest;
    std::string cause;  // the cause line, after the message
  } const cases[] = {
      {"no spooler", "", "PRN", " Neither lp nor lpr was found on PATH."},
      {"spooler fails", "/bin/cat > /dev/null; echo no printer >&2; exit 1", "lpt1",
       " lp exited with status 1: no printer"},
      {"spooler killed", "kill -9 $$", "PRN", " lp was ended by signal 9 (Killed)."},
      {"missing directory", "", tmp_ / "NO/R.TXT", " No such file or directory"},
      {"a device that fails", "", "/dev/full", " No space left on device"},
      {"a block device", "", "/dev/loop0", " Permission denied"},
      {"the game by its name", "", common::GameFileName, " It is the open game."},
      {"the game through a link", "", tmp_ / "LINK.SAV", " It is the open game."},
      {"the game by another path", "", tmp_ / "bin/../GAME1.SAV", " It is the open game."},
      {"the equipment table", "", common::EquipmentPath, " It is the equipment table."},
      {"the table through a hard link", "", tmp_ / "TABLE.DAT", " It is the equipment table."},
      {"the configuration file", "", tmp_ / "bin/../VARNOK.CFG", " It is the configuration file."},
      {"a link to another file", "", tmp_ / "NOTES.LNK", " It is a link."},
      {"a terminal", "", terminal.Name(), " It is a terminal."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.dest.rfind("/dev/", 0) == 0 && !std::filesystem::exists(c.dest)) continue;
    NoSpooler();
    if (!c.spooler.empty()) StandInSpooler(c.spooler);
    EXPECT_TRUE(test::RowsRead(Print(c.dest), "Error writing to " + c.dest + "." + c.cause));
    EXPECT_NE(editor::Editor(), nullptr);
    EXPECT_EQ(fixtures::ReadFileBytes(common::GameFileName), game_);
    EXPECT_EQ(fixtures::ReadFileBytes(common::EquipmentPath), table);
    EXPECT_EQ(test::TempDir::Read(common::ConfigFileName), common::EquipmentPath + "\r\n");
    EXPECT_EQ(test::TempDir::Read(notes), "mine");
    EXPECT_EQ(terminal.Received(), "");
  }
}

// A spooler that neither takes the report nor ends is ended at the time
// limit, and the message says so.
TEST_F(GameReportTest, ASpoolerThatHangsFailsAtTheTimeLimit) {
  ASSERT_NO_FATAL_FAILURE(OpenGame(Game()));
  sys::SetOutputTimeLimit(std::chrono::milliseconds(200));
  StandInSpooler("sleep 30");
  EXPECT_TRUE(test::RowsRead(Print("PRN"), "Error writing to PRN. lp did not finish within 0.2 seconds."));
  sys::SetOutputTimeLimit(std::chrono::milliseconds(0));
}

// A spooler that keeps the report waiting: once half a second has passed a
// box names it, with Cancel; a key typed then does nothing, Esc ends the
// spooler with what it started, and the program says so. A spooler that is
// quick shows no box.
TEST_F(GameReportTest, AWaitThatLastsShowsABoxAndEscCancelsIt) {
  ASSERT_NO_FATAL_FAILURE(OpenGame(Game()));
  StandInSpooler("sleep 30 & echo $! > " + tmp_ / "sleeper" + "; wait");
  std::vector<std::string> box;
  std::string told;
  ui().Then([] { app::PrintGameReport(); }).Key(screen::kbEnter);
  ui().Then([&] {
        // The box stands where a message box does; it runs no modal loop.
        const auto [top, bottom] = test::BoxFrameRows(ui());
        for (int y = top + 1; top >= 0 && y < bottom; ++y) box.push_back(ui().Row(y).substr(21, 38));
      })
      .Type("q")
      .Key(screen::kbEsc);
  ui().Then([&] { told = test::MessageText(ui()); }).Key(screen::kbEnter);
  ui().Run();
  const std::vector<std::string> shown = {
      std::string(38, ' '),
      "           Printing to lp...          ",
      std::string(38, ' '),
      std::string(38, ' '),
      "                Cancel \xDC              ",
      "                \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF              ",
  };
  EXPECT_EQ(box, shown);
  EXPECT_EQ(told, "Printing was cancelled.");
  EXPECT_TRUE(test::ProcessEndedSoon(tmp_ / "sleeper"));
  EXPECT_EQ(ui().App().TopView(), &ui().App());

  StandInSpooler("/bin/cat > " + tmp_ / "printed");
  EXPECT_EQ(Print("PRN"), "");
  EXPECT_FALSE(test::TempDir::Read(tmp_ / "printed").empty());
}

// A file that may be another saved game is replaced only after a Yes to
// the question, which names its full path: one named *.SAV, one with other
// names (a hard link), one that holds a saved game (play-by-mail too).
// Cancel (Enter: it has the focus) keeps it byte for byte; a file's other
// names keep their contents either way. Other files are replaced without
// a question.
TEST_F(GameReportTest, AFileThatMayBeAGameIsReplacedOnlyAfterAsking) {
  ASSERT_NO_FATAL_FAILURE(OpenGame(Game()));
  fixtures::GameSpec pbm;
  pbm.lengthDelta = 100;
  const std::string game = test::TempDir::Read(common::GameFileName);
  const fixtures::Bytes pbmBytes = fixtures::BuildGame(pbm).bytes;
  const std::string mail(pbmBytes.begin(), pbmBytes.end());
  struct Case {
    const char* name;
    std::string contents;
    const char* otherName;                // a hard link made beside it, or null
    std::optional<std::uint16_t> answer;  // none: no question comes
    bool replaced;
  } const cases[] = {
      {"GAME2.SAV", "the other game", nullptr, screen::kbEnter, false},
      {"game3.sav", "the other game", nullptr, screen::kbEsc, false},
      {"GAME4.SAV", "the other game", nullptr, screen::kbAltY, true},
      {"GAME5.TXT", "the other game", nullptr, std::nullopt, true},
      {"notes.txt", "the other game", "GAME6.SAV", screen::kbEnter, false},
      {"notes2.txt", "the other game", "GAME7.SAV", screen::kbAltY, true},
      {"game.bak", game, nullptr, screen::kbEnter, false},
      {"mail.dat", mail, nullptr, screen::kbEnter, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = tmp_.Write(c.name, c.contents);
    if (c.otherName != nullptr) std::filesystem::create_hard_link(path, tmp_ / c.otherName);
    std::string question = "(none)";
    ui().Then([&] { reports::SendReport(path, "the report"); });
    if (c.answer) {
      ui().Then([&] { question = test::BoxLines(ui()); }).Key(*c.answer);
    }
    ui().Run();
    EXPECT_TRUE(test::RowsRead(question, c.answer ? "Replace " + path + " with the report?" : "(none)"));
    EXPECT_EQ(test::TempDir::Read(path), c.replaced ? "the report" : c.contents);
    if (c.otherName != nullptr) {
      EXPECT_EQ(test::TempDir::Read(tmp_ / c.otherName), c.contents);
    }
  }
}

// A destination typed from the home directory is expanded before the
// program's own files are refused, and written there otherwise.
TEST_F(GameReportTest, TildeDestinationStartsFromTheHomeDirectory) {
  ASSERT_NO_FATAL_FAILURE(OpenGame(Game()));
  const test::EnvVar home("HOME", tmp_.Path());
  EXPECT_TRUE(test::RowsRead(Print("~/GAME1.SAV"), "Error writing to " + common::GameFileName + ". It is the open game."));
  EXPECT_EQ(fixtures::ReadFileBytes(common::GameFileName), game_);
  EXPECT_TRUE(test::RowsRead(Print("~/R.TXT"), ""));
  EXPECT_TRUE(std::filesystem::exists(tmp_ / "R.TXT"));
}

TEST_F(GameReportTest, WriteAndCloseFaultsAreTold) {
  ASSERT_NO_FATAL_FAILURE(OpenGame(Game()));
  for (const sys::FaultOp op : {sys::FaultOp::Open, sys::FaultOp::Write, sys::FaultOp::Close}) {
    sys::ClearFaults();
    sys::InjectFault(op, 1, sys::ioWriteError);
    EXPECT_TRUE(test::RowsRead(Print(tmp_ / "R.TXT"), "Error writing to " + tmp_ / "R.TXT.")) << static_cast<int>(op);
  }
}

// Cancel, an empty text and a text of blanks print nothing and open nothing;
// "nul" discards the report.
TEST_F(GameReportTest, NothingPrinted) {
  ASSERT_NO_FATAL_FAILURE(OpenGame(Game()));
  StandInSpooler(": > " + tmp_ / "spooler-ran");
  const std::optional<std::string> answers[] = {std::nullopt, "", "   ", "nul", "NUL"};
  for (const std::optional<std::string>& dest : answers) {
    sys::ClearFaults();
    EXPECT_TRUE(test::RowsRead(Print(dest), "")) << dest.value_or("(cancelled)");
    EXPECT_EQ(sys::FaultCalls(sys::FaultOp::Open), dest && !reports::NamesNothing(*dest) ? 1 : 0);
  }
  EXPECT_FALSE(std::filesystem::exists(tmp_ / "spooler-ran"));
  for (const char* name : {"   ", "nul", "NUL"}) EXPECT_FALSE(std::filesystem::exists(name)) << name;
  EXPECT_EQ(fixtures::ReadFileBytes(common::GameFileName), game_);
}

}  // namespace
}  // namespace reportstest
