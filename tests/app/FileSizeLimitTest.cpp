// A file-size limit (ulimit -f) ends no save and no report: with SIGXFSZ
// ignored, as the program starts, and the terminal's signal handlers in
// place, each write past the limit fails with "File too large" and takes
// the path of any failed write. The print spooler gets the signal's default
// back. Run in a child process, which alone gets the limit.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Installation.h"
#include "app/EditorApp.h"
#include "app/SaveCommands.h"
#include "controls/LongInputLine.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "gamedata/SavedGame.h"
#include "platform/screen/KeyCodes.h"
#include "platform/screen/TerminalSignals.h"
#include "platform/system/Spooler.h"
#include "support/ChildProcess.h"
#include "support/MessageBoxText.h"
#include "support/UiHarness.h"

namespace {

using apptest::Installation;
using screen::kbEnter;

constexpr rlim_t kLimit = 16;  // bytes: less than any file a save or report writes

// In the child: the signals as the program sets them, the limit, then the
// script on an open GAME1.SAV whose gold was edited. Gives the
// installation's SAVE directory with a final separator, every message shown
// (one a line, its rows parted by tabs), then what the directory and the
// game hold, one a line.
std::string UnderTheLimit(const std::function<void(test::UiHarness&, std::string* shown)>& script,
                          const std::function<void(const Installation&)>& before = {}) {
  return test::RunInChild([&] {
    Installation inst;
    inst.Configure();
    const std::string head = inst.save + "/\n";
    // A title that fills its field: a save then writes nothing below the
    // limit, where a write would go through in part.
    fixtures::GameSpec spec;
    spec.title = std::string(29, 'T');
    const std::string game = inst.WriteGame("GAME1.SAV", spec);
    const std::string notes = inst.save + "/notes.txt";
    fixtures::WriteFileBytes(notes, {'m', 'i', 'n', 'e'});
    if (before) before(inst);
    const fixtures::Bytes original = fixtures::ReadFileBytes(game);
    std::signal(SIGXFSZ, SIG_IGN);
    screen::InstallSignalHandlers();
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = kLimit;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return head + "(no limit)";
    std::string shown = head;
    {
      test::UiHarness ui;
      ui.Start<app::TEditorApp>(inst.program, "1");
      if (editor::Editor() == nullptr) return head + "(no game)";
      editor::Editor()->GoldLine1->data = std::to_string(gamedata::SavedGame.GoldP1 + 1);
      script(ui, &shown);
      ui.Run();
      shown += app::GameIsModified() ? "edits kept\n" : "edits lost\n";
    }
    screen::RemoveSignalHandlers();
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(inst.save)) names.insert(entry.path().filename());
    shown += "files:";
    for (const std::string& name : names) shown += " " + name;
    shown += "\n";
    shown += fixtures::ReadFileBytes(game) == original ? "game as it was\n" : "game changed\n";
    shown += inst.ReadFile(notes) == "mine" ? "notes as they were\n" : "notes changed\n";
    return shown;
  });
}

// What every case leaves: the edits in the editor, no file but the two there
// were (no temporary, backup, journal or copy), both as they were.
const std::string kKept = "edits kept\nfiles: GAME1.SAV notes.txt\ngame as it was\nnotes as they were\n";

// Notes the box's rows, then answers it with key.
std::function<void()> Note(test::UiHarness& ui, std::string* shown, std::uint16_t key) {
  return [&ui, shown, key] {
    std::string rows = test::BoxLines(ui);
    for (char& c : rows)
      if (c == '\n') c = '\t';
    *shown += rows + "\n";
    ui.Driver().PushKey(key);
  };
}

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find(at, from)) != std::string::npos; from = end + 1)
    parts.push_back(text.substr(from, end - from));
  parts.push_back(text.substr(from));
  return parts;
}

// Whether what UnderTheLimit gave reads as expected, "@" there standing for
// the SAVE directory: line by line, each box read across its rows however
// it broke or shortened a path.
::testing::AssertionResult Reads(const std::string& got, std::string expected) {
  const std::size_t head = got.find('\n');
  if (head == std::string::npos) return ::testing::AssertionFailure() << "no directory in: " << got;
  const std::string save = got.substr(0, head);
  for (std::size_t at; (at = expected.find('@')) != std::string::npos;) expected.replace(at, 1, save);
  const std::vector<std::string> lines = Split(got.substr(head + 1), '\n');
  const std::vector<std::string> wanted = Split(expected, '\n');
  if (lines.size() != wanted.size())
    return ::testing::AssertionFailure() << lines.size() << " lines, not " << wanted.size() << ":\n" << got;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ::testing::AssertionResult line = test::RowsRead(Split(lines[i], '\t'), wanted[i]);
    if (!line) return line << " (line " << i + 1 << ")";
  }
  return ::testing::AssertionSuccess();
}

TEST(FileSizeLimit, EachFailedWriteTakesItsOwnPath) {
  struct Case {
    const char* what;
    std::function<void(test::UiHarness&, std::string*)> script;
    std::string expected;  // with "@" for the installation's SAVE directory and its separator
  } const cases[] = {
      {"Save: the backup, the journal, the game",
       [](test::UiHarness& ui, std::string* shown) {
         ui.Key(screen::kbCtrlS).Then(Note(ui, shown, kbEnter));  // "Save ...?"
         ui.Then(Note(ui, shown, screen::kbAltY)).Then(Note(ui, shown, screen::kbAltY)).Then(Note(ui, shown, kbEnter));
       },
       "Save @GAME1.SAV?\n"
       "Cannot write the backup @GAME1.SAV.bak. Save without it? File too large\n"
       "Cannot write the journal beside @GAME1.SAV. Save without it? File too large\n"
       "Error writing file. File too large\n"},
      {"Save as a new file",
       [](test::UiHarness& ui, std::string* shown) {
         ui.Key(screen::kbAltF).Key('v').Type("NEW").Key(kbEnter).Then(Note(ui, shown, kbEnter));
       },
       "Error writing file. File too large\n"},
      {"a report over a file",
       [](test::UiHarness& ui, std::string* shown) {
         ui.Key(screen::kbCtrlP).Type("notes.txt").Key(kbEnter).Then(Note(ui, shown, kbEnter));
       },
       "Error writing to notes.txt. File too large\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(Reads(UnderTheLimit(c.script), c.expected + kKept));
  }
}

// The spooler starts with the signal's default: a limit set on Varnok
// holds for it as for any program started from a shell.
TEST(FileSizeLimit, TheSpoolerGetsTheDefaultBack) {
  const std::string got = UnderTheLimit(
      [](test::UiHarness& ui, std::string* shown) {
        ui.Key(screen::kbCtrlP).Key(kbEnter).Then(Note(ui, shown, kbEnter));
      },
      [](const Installation& inst) {
        const std::string bin = inst.root + "/bin";
        std::filesystem::create_directories(bin);
        const std::string lp = bin + "/lp";
        std::FILE* f = std::fopen(lp.c_str(), "w");
        std::fprintf(f, "#!/bin/sh\nexec /bin/cat > %s/printed\n", inst.root.c_str());
        std::fclose(f);
        ::chmod(lp.c_str(), 0755);
        sys::SetSpoolerSearchPath(bin);
      });
  EXPECT_TRUE(Reads(got, "Error writing to PRN. lp was ended by signal 25 (File size limit exceeded).\n" + kKept));
}

}  // namespace
