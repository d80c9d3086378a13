// The saved-game file dialog on the memory screen: the pane, the name line
// following the list, the checks on closing, the ways to end it and the
// incremental search.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameFileFixture.h"
#include "common/Commands.h"
#include "common/MessageBox.h"
#include "filedialogs/GameFileDialog.h"
#include "filedialogs/GameFileInputLine.h"
#include "filedialogs/GameFileList.h"
#include "platform/screen/KeyCodes.h"
#include "platform/system/Paths.h"
#include "support/MessageBoxText.h"
#include "support/UiHarness.h"

namespace filedialogstest {
namespace {

using filedialogs::TGameFileDialog;
using screen::kbDown;
using screen::kbEnter;
using screen::kbEsc;

// The dialog stands at screen columns 15-63, rows 3-21: the name line on
// row 6 from column 18, the list on rows 9-16 from column 18 (the second
// column from 34), the pane on rows 19 and 20 from column 16, 47 columns
// wide, Cancel at columns 50-60 of rows 9 and 10.
constexpr int kPaneX = 16;
constexpr int kPaneWidth = 47;

std::string PaneRow(test::UiHarness& ui, int row) { return ui.Row(19 + row).substr(kPaneX, kPaneWidth); }

std::string Padded(const std::string& s) { return s + std::string(kPaneWidth - s.size(), ' '); }
// The pane's first row for a directory and wildcard: whole, or its end after
// a mark when too long for the row.
std::string PanePath(const std::string& path) {
  const auto width = static_cast<std::size_t>(kPaneWidth);
  if (path.size() + 1 <= width) return Padded(" " + path);
  return " \xAE" + path.substr(path.size() - (width - 2));
}

class GameFileDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    cwd_.Game("GAME1.SAV", "The first battle");
    cwd_.Game("GAME3.SAV", "Third");
    cwd_.Game("LONG_NAME_OF_A_GAME.SAV", "A title of twenty-eight ch.");
    cwd_.MakeDir("OLD");
    cwd_.Game("OLD/OLDGAME.SAV", "Old one");
    cwd_.MakeDir("My Games");
    ui_.App();
  }

  TGameFileDialog* Open(std::uint16_t options = filedialogs::gfOpenButton) {
    dialog_ = std::make_unique<TGameFileDialog>("*.SAV", "Open Saved Game", "~N~ame", options);
    return dialog_.get();
  }
  std::string Focused() { return dialog_->FileList->GetText(dialog_->FileList->focused, -1); }
  // Replaces the name line's text, as typing over its selection does.
  test::UiHarness& TypeName(const std::string& text) {
    ui_.Then([this] { dialog_->FileName->Select(); }).Key(screen::kbCtrlY);
    return ui_.Type(text);
  }

  ScratchCwd cwd_;
  std::string d_ = cwd_.Slash();
  test::UiHarness ui_;
  std::unique_ptr<TGameFileDialog> dialog_;
};

TEST_F(GameFileDialogTest, PaneShowsTheListingAndTheFocusedGame) {
  TGameFileDialog* dialog = Open();
  ui_.Then([&] {
    EXPECT_NE(ui_.Row(3).find(" Open Saved Game "), std::string::npos);
    EXPECT_EQ(ui_.Row(6).substr(18, 7), " *.SAV ");
    EXPECT_EQ(PaneRow(ui_, 0), PanePath(d_ + "*.SAV"));
    EXPECT_EQ(PaneRow(ui_, 1), Padded(" GAME1.SAV   The first battle"));
    EXPECT_NE(ui_.Attr(kPaneX, 19), ui_.Attr(kPaneX - 1, 19));  // its own colour
  });
  // The input line does not follow while it is selected.
  ui_.Then([&] { dialog->FileList->Select(); }).Key(screen::kbDown).Key(screen::kbDown).Then([&] {
    // A name too long for the row is cut with a mark; the title stays whole.
    EXPECT_EQ(PaneRow(ui_, 1), " LONG_NAME_OF_A_\xAF   A title of twenty-eight ch.");
    EXPECT_EQ(dialog->FileName->data, "LONG_NAME_OF_A_GAME.SAV");
    // Cut to its column with a mark.
    EXPECT_EQ(ui_.Row(11).substr(18, 16), " LONG_NAME_OF_\xAF\xB3");
  });
  ui_.Key(screen::kbUp).Then([&] {
    // Nothing of the longer row is left behind.
    EXPECT_EQ(PaneRow(ui_, 1), Padded(" GAME3.SAV   Third"));
  });
  ui_.Keys({screen::kbDown, screen::kbDown, screen::kbDown}).Then([&] {
    EXPECT_EQ(Focused(), "OLD/");
    EXPECT_EQ(PaneRow(ui_, 1), Padded(" OLD   "));
    EXPECT_EQ(dialog->FileName->data, "OLD/*.SAV");
  });
  // Open lists OLD, with its game's title, and the dialog stays open.
  ui_.Key(kbEnter).Then([&] {
    EXPECT_EQ(dialog->Directory, d_ + "OLD/");
    EXPECT_EQ(PaneRow(ui_, 0), PanePath(d_ + "OLD/*.SAV"));
    EXPECT_EQ(PaneRow(ui_, 1), Padded(" OLDGAME.SAV   Old one"));
  });
  ui_.Key(kbEsc);
  EXPECT_EQ(ui_.Exec(dialog), tv::cmCancel);
}

// The colours the pane and the list take from the dialog's palette: the pane
// its own entry (30, not the list divider's 29); the list's focused entry the
// focused colour (27) while the list is focused and the selected colour (28)
// while another control is, so the entry stays visible as the one chosen.
TEST_F(GameFileDialogTest, PaneAndFocusedEntryColours) {
  TGameFileDialog* dialog = Open();
  const auto entry = [&](int n) {
    return static_cast<std::uint8_t>(dialog->GetColor(static_cast<std::uint16_t>(n)));
  };
  ui_.Then([&] {
    ASSERT_TRUE(dialog->FileName->GetState(tv::sfSelected));
    ASSERT_NE(entry(30), entry(29));
    for (int x = kPaneX; x < kPaneX + kPaneWidth; ++x) {
      EXPECT_EQ(ui_.Attr(x, 19), entry(30)) << x;
      EXPECT_EQ(ui_.Attr(x, 20), entry(30)) << x;
    }
    ASSERT_NE(entry(28), entry(26));
    EXPECT_EQ(ui_.Attr(19, 9), entry(28));   // GAME1.SAV, focused in the list
    EXPECT_EQ(ui_.Attr(19, 10), entry(26));  // GAME3.SAV
  });
  ui_.Then([&] { dialog->FileList->Select(); }).Then([&] {
    EXPECT_EQ(ui_.Attr(19, 9), entry(27));
    EXPECT_EQ(ui_.Attr(19, 10), entry(26));
  });
  ui_.Key(kbEsc);
  EXPECT_EQ(ui_.Exec(dialog), tv::cmCancel);
}

// The pane's path fills its row from column 1; one character more and it is
// cut at its start, "\xAE" and the last 45 characters kept.
TEST_F(GameFileDialogTest, PanePathCutAtExactlyItsColumn) {
  TGameFileDialog* dialog = Open();
  const std::string fits = "/" + std::string(39, 'a') + "/*.SAV";    // 46 characters
  const std::string longer = "/" + std::string(40, 'b') + "/*.SAV";  // 47
  ASSERT_EQ(fits.size(), 46u);
  ASSERT_EQ(longer.size(), 47u);
  const auto show = [&](const std::string& path) {
    dialog->Directory = path.substr(0, path.size() - 5);
    dialog->DrawView();
  };
  ui_.Then([&] { show(fits); }).Then([&] { EXPECT_EQ(PaneRow(ui_, 0), " " + fits); });
  ui_.Then([&] { show(longer); }).Then([&] {
    EXPECT_EQ(PaneRow(ui_, 0), " \xAE" + longer.substr(2));
    EXPECT_EQ(longer.substr(2).size(), 45u);
  });
  ui_.Key(kbEsc);
  EXPECT_EQ(ui_.Exec(dialog), tv::cmCancel);
}

// However the list comes to focus directory OLD (cursor keys, the search
// that an upper-case letter starts among the directories, a click), the
// name line holds exactly OLD/ and the wildcard, and shows it.
TEST_F(GameFileDialogTest, FocusingADirectoryPutsItAndTheWildcardIntoTheNameLine) {
  struct Case {
    const char* how;
    std::function<void(test::UiHarness&)> focus;
  } const cases[] = {
      {"cursor keys", [](test::UiHarness& ui) { ui.Keys({kbDown, kbDown, kbDown, kbDown}); }},
      {"search", [](test::UiHarness& ui) { ui.Key(static_cast<std::uint16_t>(screen::ScanCodeOf('O') << 8 | 'O')); }},
      {"click", [](test::UiHarness& ui) { ui.Click(20, 13); }},  // row 13: the fifth entry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TGameFileDialog* dialog = Open();
    ui_.Then([&] { dialog->FileList->Select(); });
    c.focus(ui_);
    ui_.Then([&] {
      EXPECT_EQ(Focused(), "OLD/");
      EXPECT_EQ(dialog->FileName->data, "OLD/*.SAV");
      EXPECT_EQ(ui_.Row(6).substr(18, 28), " OLD/*.SAV" + std::string(18, ' '));
    });
    ui_.Key(kbEsc);
    EXPECT_EQ(ui_.Exec(dialog), tv::cmCancel);
  }
}

TEST_F(GameFileDialogTest, ClosingChecksTheName) {
  ASSERT_EQ(::mkfifo((d_ + "PIPE.SAV").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/null", d_ + "NULL.SAV");
  cwd_.Game("MY GAME.SAV", "t");
  cwd_.Game("TRAILING.SAV ", "t");
  cwd_.Game("Q*Z.SAV", "t");
  struct Case {
    std::string typed;
    std::string message;  // empty: no box
    bool ends;
    std::string directory;  // listed afterwards
    std::string name;       // GetFileName when the dialog ends
  } const cases[] = {
      {"GAME3", "", true, d_, d_ + "GAME3.SAV"},
      {"My Games/g", "", true, d_, d_ + "My Games/G.SAV"},
      {"*.TXT", "", false, d_, ""},
      {"OLD", "", false, d_ + "OLD/", ""},
      {d_ + "OLD/", "", false, d_ + "OLD/", ""},
      {"NONE/*.SAV", "Invalid drive or directory. No such file or directory", false, d_, ""},
      {"A;B", "Invalid file name.", false, d_, ""},
      {"A B", "Invalid file name.", false, d_, ""},
      // Existing files open as listed, whatever their names hold.
      {"MY GAME.SAV", "", true, d_, d_ + "MY GAME.SAV"},
      {"TRAILING.SAV ", "", true, d_, d_ + "TRAILING.SAV "},
      {"Q*Z.SAV", "", true, d_, d_ + "Q*Z.SAV"},
      {"Q?Z.SAV", "", false, d_, ""},  // no such file: a wildcard to list
      {"NONE/X", "Invalid file name. No such file or directory", false, d_, ""},
      {"PIPE.SAV", "Invalid file name.", false, d_, ""},
      {"NULL.SAV", "Invalid file name.", false, d_, ""},
      {std::string(sys::kMaxPath - d_.size() - 4, 'N'), "", true, d_, d_ + std::string(sys::kMaxPath - d_.size() - 4, 'N') + ".SAV"},
      {std::string(sys::kMaxPath - d_.size() - 3, 'N'),
       common::FitPath("Cannot open ", std::string(sys::kMaxPath - d_.size() - 3, 'N'), ".") +
           " The name is longer than 255 characters.",
       false, d_, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TGameFileDialog* dialog = Open();
    TypeName(c.typed).Key(kbEnter);
    if (!c.message.empty()) ui_.Then([&] { EXPECT_TRUE(test::BoxReads(ui_, c.message)); }).Key(kbEnter);
    if (!c.ends) {
      ui_.Then([&] {
        EXPECT_EQ(dialog->Directory, c.directory);
        // A refused directory leaves the name line selected for a correction.
        if (!c.message.empty()) {
          EXPECT_EQ(dialog->current, dialog->FileName);
        }
      });
      ui_.Key(kbEsc);
    }
    const std::uint16_t result = ui_.Exec(dialog);
    EXPECT_EQ(result, c.ends ? std::uint16_t{common::cmGameFileOpen} : std::uint16_t{tv::cmCancel});
    if (c.ends) {
      EXPECT_EQ(dialog->GetFileName(), c.name);
    }
  }
}

TEST_F(GameFileDialogTest, DoubleClickEndsLikeOpenAndCancelNeedsNoValidName) {
  {
    TGameFileDialog* dialog = Open();
    ui_.DoubleClick(20, 10);  // GAME3.SAV, the second row
    EXPECT_EQ(ui_.Exec(dialog), tv::cmOK);
    EXPECT_EQ(dialog->GetFileName(), d_ + "GAME3.SAV");
  }
  {
    TGameFileDialog* dialog = Open();
    ui_.DoubleClick(20, 12).Then([&] { EXPECT_EQ(dialog->Directory, d_ + "My Games/"); }).Key(kbEsc);
    EXPECT_EQ(ui_.Exec(dialog), tv::cmCancel);
  }
  struct Way {
    const char* what;
    std::function<void(test::UiHarness&)> end;
  } const ways[] = {
      {"Esc", [](test::UiHarness& ui) { ui.Key(kbEsc); }},
      {"Cancel", [](test::UiHarness& ui) { ui.Click(52, 9); }},
      {"close icon", [](test::UiHarness& ui) { ui.Click(18, 3); }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    TGameFileDialog* dialog = Open(filedialogs::gfOkButton);
    TypeName("A;B");
    w.end(ui_);
    // Any message box would outlast the script and fail the test.
    EXPECT_EQ(ui_.Exec(dialog), tv::cmCancel);
  }
}

TEST_F(GameFileDialogTest, SaveFileDialogHasOkInPlaceOfOpen) {
  TGameFileDialog* dialog = Open(filedialogs::gfOkButton);
  ui_.Then([&] {
    EXPECT_NE(ui_.Row(6).substr(50, 11).find("OK"), std::string::npos);
    EXPECT_NE(ui_.Row(9).substr(50, 11).find("Cancel"), std::string::npos);
    EXPECT_EQ(ui_.Row(6).find("Open"), std::string::npos);
  });
  TypeName("NEW").Key(kbEnter);
  EXPECT_EQ(ui_.Exec(dialog), common::cmGameFileOpen);
  EXPECT_EQ(dialog->GetFileName(), d_ + "NEW.SAV");
}

TEST_F(GameFileDialogTest, TooManyFilesWarnsAndShowsWhatWasRead) {
  TGameFileDialog* dialog = Open();
  ui_.Then([&] { dialog->FileList->entryLimit = 2; });
  TypeName("*.SAV").Key(kbEnter);
  ui_.Then([&] { EXPECT_TRUE(test::BoxReads(ui_, "Too many files.")); }).Key(kbEnter);
  ui_.Then([&] {
    // The first two games the directory returned, in whatever order the
    // filesystem keeps them, listed sorted, then the way up.
    ASSERT_EQ(dialog->FileList->range, 3);
    const std::string first = dialog->FileList->GetText(0, -1);
    const std::string second = dialog->FileList->GetText(1, -1);
    for (const std::string& name : {first, second}) {
      EXPECT_TRUE(name.ends_with(".SAV")) << name;
      EXPECT_TRUE(std::filesystem::is_regular_file(d_ + name)) << name;
    }
    EXPECT_LT(first, second);
    EXPECT_EQ(dialog->FileList->GetText(2, -1), "../");
  });
  ui_.Key(kbEsc);
  EXPECT_EQ(ui_.Exec(dialog), tv::cmCancel);
}

TEST_F(GameFileDialogTest, SetDataWithAWildcardListsItAndKeepsTheLineSelected) {
  TGameFileDialog* dialog = Open();
  std::vector<char> rec(dialog->DataSize(), '\0');
  const std::string text = "OLD/*.SAV";
  std::copy(text.begin(), text.end(), rec.begin());
  dialog->SetData(rec.data());
  EXPECT_EQ(dialog->Directory, d_ + "OLD/");
  EXPECT_EQ(dialog->current, dialog->FileName);
  EXPECT_EQ(Focused(), "OLDGAME.SAV");
  dialog->FileName->data = "X";
  dialog->GetData(rec.data());
  EXPECT_EQ(std::string(rec.data()), d_ + "OLD/X.SAV");
}

TEST_F(GameFileDialogTest, IncrementalSearch) {
  ScratchCwd cwd;  // a directory of its own
  for (const char* name : {"ALPHA.SAV", "BETA.SAV", "beta2.sav", "GAMMA.SAV", "GAMMA.X.SAV"}) cwd.Game(name, "t");
  cwd.MakeDir("Bdir");
  cwd.MakeDir("ZED");
  struct Case {
    const char* what;
    std::vector<std::uint16_t> keys;
    std::string focused;
    int searchPos;
  } const cases[] = {
      {"a letter", {'b'}, "BETA.SAV", 1},
      {"letters find a lower-case name", {'b', 'e', 't', 'a', '2'}, "beta2.sav", 5},
      {"a letter that matches nothing", {'b', 'x'}, "BETA.SAV", 1},
      {"Backspace goes back to the shorter match", {'b', 'e', 't', 'a', '2', screen::kbBack}, "BETA.SAV", 4},
      {"an upper-case first letter searches directories", {'B'}, "Bdir/", 1},
      {"and finds one in any case", {'Z', 'e'}, "ZED/", 2},
      {"no file begins so", {'z'}, "ALPHA.SAV", 0},
      {"back to the start, the next letter decides", {'g', screen::kbBack, 'B'}, "Bdir/", 1},
      {"a dot counts as matched", {'g', '.'}, "GAMMA.SAV", 6},
      {"and the search goes on into the extension", {'g', '.', 'x'}, "GAMMA.X.SAV", 7},
      {"a first dot searches directories", {'.'}, "ALPHA.SAV", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TGameFileDialog* dialog = Open();
    ui_.Then([&] { dialog->FileList->Select(); });
    for (const std::uint16_t k : c.keys)
      ui_.Key(k < 0x100 ? static_cast<std::uint16_t>(screen::ScanCodeOf(static_cast<char>(k)) << 8 | k) : k);
    ui_.Then([&] {
      EXPECT_EQ(Focused(), c.focused);
      EXPECT_EQ(dialog->FileList->SearchPos, c.searchPos);
      // The cursor stands after the characters matched.
      EXPECT_EQ(dialog->FileList->CursorPos().x, 1 + c.searchPos);
    });
    ui_.Key(kbEsc);
    EXPECT_EQ(ui_.Exec(dialog), tv::cmCancel);
  }
}

}  // namespace
}  // namespace filedialogstest
