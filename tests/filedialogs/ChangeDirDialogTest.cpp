#include "filedialogs/ChangeDirDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/screen/KeyCodes.h"
#include "platform/system/Paths.h"
#include "platform/views/InputLine.h"
#include "support/EnvVar.h"
#include "support/MessageBoxText.h"
#include "support/TempDir.h"
#include "support/UiHarness.h"

namespace {

using filedialogs::TChangeDirDialog;
namespace fs = std::filesystem;

// The dialog, 48 x 18, centred on the 80 x 23 desktop below the menu bar,
// stands at screen column 16, row 3. The tree's lines start at column 20 of
// rows 9 to 18; the buttons' faces are at columns 51 to 59.
constexpr int kTreeX = 20;
// Line i of the tree is on row kTreeY + i, so the ten visible rows take i from 0 to 9. The
// dialog's corner comes from centring: (80 - 48) / 2 gives column 16, and (23 - 18) / 2 gives 2,
// which the menu bar's row makes 3.
constexpr int kTreeY = 9;
constexpr int kOkY = 9;
constexpr int kChdirY = 12;
constexpr int kRevertY = 15;
constexpr int kButtonX = 55;

// The bytes are code page 437 characters, one for each screen cell, so string offsets equal
// columns. The last byte tells whether lines hang below this directory: \xC2 has a stem downwards,
// \xC4 has none.
const std::string kPiece = "\xC0\xC4\xC2";   // └─┬
const std::string kClosed = "\xC0\xC4\xC4";  // └──

std::string Cwd() { return fs::current_path().string(); }

// Each test runs in a scratch directory of its own and goes back after.
class ChangeDirDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    oldCwd_ = fs::current_path();
    fs::current_path(tmp.Path());
  }
  // Runs before the members are destroyed, so the process has left the scratch directory by the
  // time tmp goes.
  void TearDown() override { fs::current_path(oldCwd_); }

  // The tree's line i as the screen shows it, without trailing blanks.
  std::string TreeRow(int i) {
    std::string row = ui.Row(kTreeY + i).substr(kTreeX, 28);
    return row.substr(0, row.find_last_not_of(' ') + 1);
  }
  std::string Base() const { return fs::path(tmp.Path()).filename().string(); }
  // The scratch directory's line in the tree: after "Drives", "/" and one
  // line for each directory above it (two below the root for /tmp/vc-...).
  int Mine() const {
    int line = 1;
    for ([[maybe_unused]] const auto& name : fs::path(tmp.Path()).relative_path()) ++line;
    return line;
  }
  // The blanks before the branch of a line at the given tree line.
  static std::string Indent(int line) { return std::string(2 * static_cast<std::size_t>(line - 1), ' '); }
  // A line as the tree's 28 columns show it.
  static std::string Shown(const std::string& line) {
    const std::string cut = line.substr(0, 28);
    return cut.substr(0, cut.find_last_not_of(' ') + 1);
  }

  test::TempDir tmp{"vc-"};
  test::UiHarness ui;

 private:
  fs::path oldCwd_;
};

TEST_F(ChangeDirDialog, OpensOnTheCurrentDirectory) {
  enum class Start { kScratch, kRoot, kRemoved };
  struct OpenCase {
    const char* what;
    Start start;
  };
  const OpenCase cases[] = {
      {"a directory", Start::kScratch},
      {"the root", Start::kRoot},
      {"a directory removed meanwhile: the root", Start::kRemoved},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::current_path(tmp.Path());
    if (c.start == Start::kRoot) fs::current_path("/");
    if (c.start == Start::kRemoved) {
      fs::current_path(tmp.MakeDir("gone"));
      fs::remove(tmp / "gone");
    }
    const bool atRoot = c.start != Start::kScratch;
    auto* dialog = new TChangeDirDialog();
    ui.Then([&] {
      EXPECT_NE(ui.Row(3).find(" Change Directory "), std::string::npos) << ui.Row(3);
      EXPECT_EQ(ui.Row(3).substr(16, 5), "\xC9\xCD[\xFE]");  // the close icon
      EXPECT_EQ(ui.Row(5).substr(19, 14), "Directory name");
      EXPECT_EQ(ui.Row(8).substr(19, 14), "Directory tree");
      EXPECT_NE(ui.Row(kOkY).find("OK"), std::string::npos);
      EXPECT_NE(ui.Row(kChdirY).find("Chdir"), std::string::npos);
      EXPECT_NE(ui.Row(kRevertY).find("Revert"), std::string::npos);
      EXPECT_EQ(TreeRow(0), "Drives");
      EXPECT_EQ(TreeRow(1), kPiece + "/");
      if (!atRoot) {
        int line = 2;
        for (const auto& name : fs::path(tmp.Path()).parent_path().relative_path()) {
          EXPECT_EQ(TreeRow(line), Shown(Indent(line) + kPiece + name.string())) << line;
          ++line;
        }
        EXPECT_EQ(TreeRow(Mine()), Shown(Indent(Mine()) + kClosed + Base()));
      }
      // The input line has the focus and shows the directory (a root with
      // its separator).
      EXPECT_TRUE(dialog->pathLine->GetState(tv::sfFocused));
      const std::string shown = atRoot ? std::string("/") : tmp.Path();
      if (shown.size() <= 15) {
        EXPECT_EQ(ui.Row(6).substr(19, 16), " " + shown + std::string(15 - shown.size(), ' '));
      } else {  // a long one shows its end
        EXPECT_NE(ui.Row(6).find(shown.substr(shown.size() - 12)), std::string::npos) << ui.Row(6);
      }
      EXPECT_EQ(dialog->treeList->treeDir, atRoot ? "/" : tmp.Path() + "/");
    });
    // Revert reads the current directory the same way.
    ui.Key(screen::kbAltR).Key(screen::kbEsc);
    EXPECT_EQ(ui.Exec(dialog), tv::cmCancel);
    EXPECT_EQ(dialog->pathLine->data, atRoot ? "/" : tmp.Path());
    EXPECT_EQ(dialog->treeList->markedLine, atRoot ? 1 : Mine());
    delete dialog;
  }
}

TEST_F(ChangeDirDialog, ChdirDoubleClickAndEnterMoveTheTreeRevertBringsItBack) {
  struct MoveCase {
    const char* what;
    std::function<void(test::UiHarness&)> move;  // with the line of "sub" focused
  };
  const MoveCase cases[] = {
      {"the Chdir button", [](test::UiHarness& u) { u.Click(kButtonX, kChdirY); }},
      {"Enter in the tree", [](test::UiHarness& u) { u.Key(screen::kbEnter); }},
      {"a double click", [this](test::UiHarness& u) { u.DoubleClick(kTreeX + 2 * Mine() + 2, kTreeY + Mine() + 1); }},
  };
  tmp.MakeDir("sub/inner");
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto* dialog = new TChangeDirDialog();
    const std::string sub = tmp / "sub";
    ui.Key(screen::kbTab).Key(screen::kbDown).Then([&] {
      EXPECT_TRUE(dialog->treeList->GetState(tv::sfFocused));
      EXPECT_EQ(TreeRow(Mine() + 1), Indent(Mine() + 1) + kClosed + "sub");
    });
    c.move(ui);
    ui.Then([&] {
      EXPECT_EQ(TreeRow(Mine()), Shown(Indent(Mine()) + kPiece + Base()));
      EXPECT_EQ(TreeRow(Mine() + 1), Indent(Mine() + 1) + kPiece + "sub");
      EXPECT_EQ(TreeRow(Mine() + 2), Indent(Mine() + 2) + kClosed + "inner");
      EXPECT_EQ(dialog->treeList->markedLine, Mine() + 1);
      EXPECT_EQ(dialog->treeList->focused, Mine() + 1);
      EXPECT_EQ(dialog->pathLine->data, sub);
      EXPECT_TRUE(dialog->treeList->GetState(tv::sfFocused));
      EXPECT_EQ(Cwd(), tmp.Path());
    });
    // Off the marked line, it keeps the colour of selected items.
    ui.Key(screen::kbUp).Then([&] {
      const std::uint8_t focusedAttr = ui.Attr(kTreeX, kTreeY + Mine());
      const std::uint8_t markedAttr = ui.Attr(kTreeX, kTreeY + Mine() + 1);
      const std::uint8_t normalAttr = ui.Attr(kTreeX, kTreeY + Mine() - 1);
      EXPECT_NE(markedAttr, normalAttr);
      EXPECT_NE(markedAttr, focusedAttr);
      EXPECT_NE(focusedAttr, normalAttr);
    });
    ui.Key(screen::kbAltR).Then([&] {
      EXPECT_EQ(TreeRow(Mine()), Shown(Indent(Mine()) + kPiece + Base()));
      EXPECT_EQ(TreeRow(Mine() + 1), Indent(Mine() + 1) + kClosed + "sub");
      EXPECT_EQ(dialog->treeList->markedLine, Mine());
      EXPECT_EQ(dialog->pathLine->data, tmp.Path());
      EXPECT_TRUE(dialog->treeList->GetState(tv::sfFocused));
    });
    ui.Key(screen::kbEsc);
    EXPECT_EQ(ui.Exec(dialog), tv::cmCancel);
    delete dialog;
  }
}

TEST_F(ChangeDirDialog, CancelAfterSeveralStepsLeavesTheDirectory) {
  struct CancelCase {
    const char* what;
    std::function<void(test::UiHarness&)> cancel;
  };
  const CancelCase cases[] = {
      {"Esc", [](test::UiHarness& u) { u.Key(screen::kbEsc); }},
      {"the close icon", [](test::UiHarness& u) { u.Click(19, 3); }},
  };
  tmp.MakeDir("a/b");
  for (const CancelCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto* dialog = new TChangeDirDialog();
    // Into a, into b, up to the root's line, into the drive list.
    ui.Key(screen::kbTab).Key(screen::kbDown).Key(screen::kbEnter);
    ui.Key(screen::kbDown).Key(screen::kbEnter).Then([&] { EXPECT_EQ(dialog->pathLine->data, tmp / "a/b"); });
    ui.Key(screen::kbCtrlPgUp).Key(screen::kbDown).Key(screen::kbEnter).Then([&] {
      EXPECT_EQ(dialog->pathLine->data, "/");
    });
    ui.Key(screen::kbCtrlPgUp).Key(screen::kbEnter).Then([&] {
      EXPECT_EQ(dialog->pathLine->data, "Drives");
      EXPECT_EQ(TreeRow(0), "Drives");
      EXPECT_EQ(TreeRow(1), " \xC0\xC4/");
      EXPECT_EQ(TreeRow(2), "");
      EXPECT_EQ(dialog->treeList->markedLine, 1);
    });
    c.cancel(ui);
    EXPECT_EQ(ui.Exec(dialog), tv::cmCancel);
    EXPECT_EQ(Cwd(), tmp.Path());
    delete dialog;
  }
}

TEST_F(ChangeDirDialog, OkChangesTheDirectory) {
  using Input = std::function<void(test::UiHarness&)>;
  const auto typed = [](const std::string& text) -> Input {
    return [text](test::UiHarness& u) { u.Type(text).Key(screen::kbEnter); };
  };
  struct OkCase {
    const char* what;
    Input input;
    std::string want;  // empty: the first subdirectory the tree lists
  };
  const OkCase cases[] = {
      {"an absolute path with a final separator", typed(tmp / "deep/er/"), tmp / "deep/er"},
      {"a relative path", typed("sub"), tmp / "sub"},
      {"a name with a blank", typed("My Games"), tmp / "My Games"},
      {"in another case", typed("my GAMES"), tmp / "My Games"},
      {"the parent", typed(".."), fs::path(tmp.Path()).parent_path().string()},
      {"the root", typed("/"), "/"},
      {"from the home directory", typed("~/er"), tmp / "deep/er"},
      {"the home directory", typed("~"), tmp / "deep"},
      {"empty text: the current directory", [](test::UiHarness& u) { u.Key(screen::kbCtrlY).Key(screen::kbEnter); },
       tmp.Path()},
      {"walked to in the tree, then the OK button",
       [](test::UiHarness& u) {
         u.Key(screen::kbTab).Key(screen::kbDown).Key(screen::kbEnter);
         u.Click(kButtonX, kOkY);
       },
       ""},
  };
  tmp.MakeDir("deep/er");
  tmp.MakeDir("sub");
  tmp.MakeDir("My Games");
  const test::EnvVar home("HOME", tmp / "deep");
  for (const OkCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::current_path(tmp.Path());
    auto* dialog = new TChangeDirDialog();
    const std::string want = c.want.empty() ? dialog->treeList->Entries()[static_cast<std::size_t>(Mine() + 1)].dirPath : c.want;
    c.input(ui);
    EXPECT_EQ(ui.Exec(dialog), tv::cmOK);
    EXPECT_EQ(Cwd(), want);
    delete dialog;
  }
}

TEST_F(ChangeDirDialog, InvalidDirectoryKeepsTheDialogOpen) {
  struct BadCase {
    const char* what;
    std::string text;
    const char* message;  // with the host's cause
  };
  tmp.Write("file.txt", "x");
  const BadCase cases[] = {
      {"a missing directory", "nosuch", "Invalid directory. No such file or directory"},
      {"a missing directory with a final separator", tmp / "nosuch/", "Invalid directory. No such file or directory"},
      {"the drive list's name", "Drives", "Invalid directory. No such file or directory"},
      {"a file", "file.txt", "Invalid directory. Not a directory"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto* dialog = new TChangeDirDialog();
    ui.Type(c.text).Key(screen::kbEnter).Then([&] {
      EXPECT_TRUE(test::BoxReads(ui, c.message));
      EXPECT_NE(ui.Row(7).find(" Error "), std::string::npos) << ui.Row(7);
    });
    ui.Key(screen::kbEnter).Then([&] {
      EXPECT_EQ(ui.Row(7).find(" Error "), std::string::npos);
      EXPECT_NE(ui.Row(3).find(" Change Directory "), std::string::npos);
      EXPECT_EQ(dialog->pathLine->data, c.text);
    });
    ui.Key(screen::kbEsc);
    EXPECT_EQ(ui.Exec(dialog), tv::cmCancel);
    EXPECT_EQ(Cwd(), tmp.Path());
    delete dialog;
  }
}

// The path limit cuts a longer expansion; the cut text names an existing
// directory here (the parent of the one meant), and OK must not go there.
TEST_F(ChangeDirDialog, DirectoryLongerThanThePathLimitIsRefused) {
  // limit: a directory exactly kMaxPath long, with "x" under it.
  std::string limit = tmp.Path();
  while (limit.size() + 13 <= sys::kMaxPath) limit += "/" + std::string(10, 'd');
  limit += "/" + std::string(sys::kMaxPath - limit.size() - 1, 'e');
  ASSERT_EQ(limit.size(), sys::kMaxPath);
  const std::string tooLong = limit + "/x";
  fs::create_directories(tooLong);
  const std::string parent = fs::path(limit).parent_path().string();

  struct LongCase {
    const char* what;
    std::string start;  // the current directory when the dialog opens
    std::string typed;  // empty: OK on the text the dialog shows
  };
  const LongCase cases[] = {
      {"opened in it", tooLong, ""},
      {"a relative text", parent, fs::path(limit).filename().string() + "/x"},
  };
  for (const LongCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::current_path(c.start);
    auto* dialog = new TChangeDirDialog();
    if (!c.typed.empty()) ui.Type(c.typed);
    ui.Key(screen::kbEnter).Then([&] { EXPECT_TRUE(test::BoxReads(ui, "Invalid directory.")); });
    ui.Key(screen::kbEnter).Key(screen::kbEsc);
    EXPECT_EQ(ui.Exec(dialog), tv::cmCancel);
    EXPECT_EQ(Cwd(), c.start);
    delete dialog;
  }
}

}  // namespace
