// The file name the dialog gives, and the path tests it closes with, read
// the host's way.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "GameFileFixture.h"
#include "common/Commands.h"
#include "filedialogs/GameFileDialog.h"
#include "filedialogs/GameFileInputLine.h"
#include "filedialogs/GameFileList.h"
#include "filedialogs/GameFileListing.h"
#include "filedialogs/GameFilePaths.h"
#include "filedialogs/GameFileRec.h"
#include "platform/system/Paths.h"
#include "support/EnvVar.h"
#include "support/UiHarness.h"

namespace filedialogstest {
namespace {

using filedialogs::TGameFileDialog;

// The typed text loses its outer blanks and is made absolute from the current directory. Parts
// found on disk take the spelling they have there, and the others are upper-cased, so "game2"
// gives "game2.sav" but "game3" gives "GAME3.SAV". A name without an extension gets the
// wildcard's, less its wildcard characters: "N*.E?T" makes "X" into "X.ET", and "*.*" adds
// nothing. An existing directory is given without an extension, and one typed with a final slash
// gets the whole wildcard.
TEST(GameFileName, BuiltFromTheLineTheDirectoryAndTheWildcard) {
  ScratchCwd cwd;
  cwd.Game("GAME1.SAV", "t");
  cwd.Game("game2.sav", "t");
  cwd.MakeDir("OLD");
  cwd.MakeDir("saves");
  cwd.MakeDir("My Games");
  cwd.Game("\x1b[1m\xc3\xa9 x.sav", "t");
  cwd.MakeDir("home");
  // With this file present, "~" still has to give the home directory, and only "./~" reaches the
  // file.
  cwd.Game("~", "t");
  const std::string d = cwd.Slash();
  // HOME leads into the scratch directory, so "~/g1" has the same result whichever account runs
  // the test.
  const test::EnvVar home("HOME", d + "home");
  const std::string parent = std::filesystem::path(cwd.Path()).parent_path().string() + "/";
  struct Case {
    const char* typed;
    const char* wildCard;
    std::string expected;
  } const cases[] = {
      {"  GAME3  ", "*.SAV", d + "GAME3.SAV"},
      {"   ", "*.SAV", d + "*.SAV"},
      {"", "*.SAV", d + "*.SAV"},
      {"game3", "*.SAV", d + "GAME3.SAV"},
      {"game2", "*.SAV", d + "game2.sav"},  // completed, then spelt as on disk
      {"game1.sav", "*.SAV", d + "GAME1.SAV"},
      {"NEW.DAT", "*.SAV", d + "NEW.DAT"},
      {"sub/deeper/x", "*.SAV", d + "SUB/DEEPER/X.SAV"},
      {"../up", "*.SAV", parent + "UP.SAV"},
      {"/tmp/vf-none/abs.sav", "*.SAV", "/tmp/VF-NONE/ABS.SAV"},
      {"G*", "*.SAV", d + "G*.SAV"},
      {"*.DAT", "*.SAV", d + "*.DAT"},
      {"GAME?", "*.SAV", d + "GAME?.SAV"},
      {"old", "*.SAV", d + "OLD"},
      {"saves", "*.SAV", d + "saves"},
      {"OLD/", "*.SAV", d + "OLD/*.SAV"},
      {"My Games/g", "*.SAV", d + "My Games/G.SAV"},
      {"X", "N*.E?T", d + "X.ET"},
      {"X", "*.*", d + "X"},
      {"", "*.*", d + "*.*"},
      {"C:GAME1.SAV", "*.SAV", d + "C:GAME1.SAV"},
      // From the home directory: "~" alone or before a separator only.
      {"~/g1", "*.SAV", d + "home/G1.SAV"},
      {"  ~/g1 ", "*.SAV", d + "home/G1.SAV"},
      {"~/", "*.SAV", d + "home/*.SAV"},
      {"~", "*.SAV", d + "home"},
      {"~home/x", "*.SAV", d + "~HOME/X.SAV"},
      {"./~", "*", d + "~"},
      // A listed name with control, non-ASCII and blank bytes, as it is.
      {"\x1b[1m\xc3\xa9 x.sav", "*.SAV", d + "\x1b[1m\xc3\xa9 x.sav"},
  };
  test::UiHarness ui;
  ui.App();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.typed + "' with " + c.wildCard);
    // A new dialog for each case, since the wildcard is given to the constructor and nothing from
    // the case before may carry over.
    TGameFileDialog dialog(c.wildCard, "Open Saved Game", "~N~ame", filedialogs::gfOpenButton);
    // The text is put straight into the line, without key events, so leading blanks and control
    // bytes reach GetFileName as they stand.
    dialog.FileName->data = c.typed;
    EXPECT_EQ(dialog.GetFileName(), c.expected);
  }
}

// An entry named "~" is written so that it opens as listed, not as the
// home directory.
TEST(GameFileName, ListedTildeOpensAsListed) {
  ScratchCwd cwd;
  cwd.Game("~", "t");
  test::UiHarness ui;
  ui.App();
  TGameFileDialog dialog("*", "Open Saved Game", "~N~ame", filedialogs::gfOpenButton);
  dialog.FileList->Select();
  filedialogs::TGameFileRec rec;
  rec.Name = "~";
  // The record carries only a name and goes straight to the input line. The line has to show
  // "./~", because GetFileName would read a bare "~" as the home directory, as the cases of the
  // test before show.
  tv::Message(dialog.FileName, tv::evBroadcast, common::cmGameFileFocused, &rec);
  EXPECT_EQ(dialog.FileName->data, "./~");
  EXPECT_EQ(dialog.GetFileName(), cwd.Slash() + "~");
}

TEST(GameFileName, HostReadingsOfTheDosRules) {
  ScratchCwd cwd;
  // The only file here. Files are listed before directories, so the title case below can read it
  // as entry 0.
  cwd.Game("game1.sav", "Lower");
  cwd.MakeDir("saves");
  cwd.MakeDir("ab");
  cwd.MakeDir("My Games");
  const std::string d = cwd.Slash();
  using filedialogs::IsValidPath;
  // The conditions are stored as functions and run one after another in the loop at the end, so a
  // failing one is reported by its text and the rest still run. Some hold references to d and must
  // not outlive this test.
  struct Case {
    const char* what;
    std::function<bool()> holds;
  } const cases[] = {
      {"/ is the root and valid", [] { return IsValidPath("/") && sys::IsRoot("/"); }},
      {"/ab is no root", [] { return !sys::IsRoot("/ab") && !sys::IsRoot("/ab/"); }},
      {"a directory below the root gets its / and a '..'",
       [&] {
         // The directory is empty, so ".." is its one entry. Listing it by its full path must also
         // leave the current directory as it was, which the comparison with d checks.
         const auto listing = filedialogs::ListGameFiles(d + "ab/*.SAV");
         return listing.files->Count() == 1 && listing.files->At(0).Name == ".." && filedialogs::CurrentDirWithSlash() == d;
       }},
      {"*.* lists a name without a dot",
       [&] {
         const auto listing = filedialogs::ListGameFiles("*.*");
         for (const auto& r : *listing.files)
           if (r.Name == "saves") return true;
         return false;
       }},
      {"game1.sav has its title", [&] { return filedialogs::ListGameFiles("*.SAV").files->At(0).Title == "Lower"; }},
      {"C:GAME1.SAV is a relative name", [&] { return sys::FSplit(sys::FExpand("C:GAME1.SAV")).dir == d; }},
      {"a directory typed with a final / is valid", [&] { return IsValidPath(d + "saves/"); }},
      {"a missing directory is not", [&] { return !IsValidPath(d + "none/"); }},
      {"a blank in a directory is allowed, in a name not",
       [&] { return filedialogs::IsValidFileName(d + "My Games/G.SAV") && !filedialogs::IsValidFileName(d + "A B.SAV"); }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.holds()) << c.what;
}

}  // namespace
}  // namespace filedialogstest
