#include "common/MessageBox.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "platform/screen/KeyCodes.h"
#include "platform/views/View.h"
#include "support/ScreenText.h"
#include "support/UiHarness.h"

namespace {

using namespace common;

// One box to open, with what it must look like and the key that ends it.
struct BoxCase {
  const char* what;
  std::string text;
  std::uint16_t options;
  int height;
  const char* title;
  // The columns fit buttons ten wide with gaps of two, centred in the box's 40 columns. One stands
  // at (40 - 10) / 2 = 15, two at 9 and 21, three at 3, 15 and 27.
  std::vector<std::pair<int, const char*>> buttons;  // column in the box, title
  std::uint16_t key;                                  // pressed to end the box
  std::uint16_t result;
};

TEST(MessageBox, LayoutButtonsAndResult) {
  // Both lengths fill three rows of 35 characters, yet the longer text gets a box 9 rows high
  // instead of 8. The height thus depends on the length as well as on the rows.
  const std::string len75(75, 'x');
  const std::string len76(76, 'x');
  // Enter answers with the last button: OK after Cancel, but Cancel after Yes and No. Esc gives
  // cmCancel even where the box has no Cancel button. Up to three lines fit in a height of 8, four
  // need 9 and six need 11.
  const BoxCase cases[] = {
      {"error", "Error writing file.", mbError | mbOKButton, 8, "Error", {{15, "OK"}}, screen::kbEnter, tv::cmOK},
      {"Esc without Cancel", "Error writing file.", mbError | mbOKButton, 8, "Error", {{15, "OK"}},
       screen::kbEsc, tv::cmCancel},
      {"warning", "Too many files.", mbWarning | mbOKButton, 8, "Warning", {{15, "OK"}}, screen::kbEnter,
       tv::cmOK},
      {"information", "Enter a number.", mbInformation | mbOKButton, 8, "Information", {{15, "OK"}},
       screen::kbEnter, tv::cmOK},
      {"save confirmation", "Save /G/GAME1.SAV?", mbConfirmation | mbCancelButton | mbOKButton, 8, "Confirm",
       {{9, "Cancel"}, {21, "OK"}}, screen::kbEnter, tv::cmOK},
      {"save confirmation, Esc", "Save /G/GAME1.SAV?", mbConfirmation | mbCancelButton | mbOKButton, 8,
       "Confirm", {{9, "Cancel"}, {21, "OK"}}, screen::kbEsc, tv::cmCancel},
      {"save question", "Save /G/GAME1.SAV?", mbConfirmation | mbYesButton | mbNoButton | mbCancelButton, 8,
       "Confirm", {{3, "Yes"}, {15, "No"}, {27, "Cancel"}}, screen::kbEnter, tv::cmCancel},
      {"save question, Y", "Save /G/GAME1.SAV?", mbConfirmation | mbYesButton | mbNoButton | mbCancelButton,
       8, "Confirm", {{3, "Yes"}, {15, "No"}, {27, "Cancel"}}, 'y', tv::cmYes},
      {"save question, Alt+N", "Save /G/GAME1.SAV?",
       mbConfirmation | mbYesButton | mbNoButton | mbCancelButton, 8, "Confirm",
       {{3, "Yes"}, {15, "No"}, {27, "Cancel"}}, screen::kbAltN, tv::cmNo},
      {"75 characters", len75, mbError | mbOKButton, 8, "Error", {{15, "OK"}}, screen::kbEnter, tv::cmOK},
      {"76 characters", len76, mbError | mbOKButton, 9, "Error", {{15, "OK"}}, screen::kbEnter, tv::cmOK},
      {"with its cause", "Error writing file.\r\x03No space left on device", mbError | mbOKButton, 8, "Error",
       {{15, "OK"}}, screen::kbEnter, tv::cmOK},
      {"four lines", "One\r\x03two\r\x03three\r\x03four", mbError | mbOKButton, 9, "Error", {{15, "OK"}},
       screen::kbEnter, tv::cmOK},
      {"a question of three rows and its cause",
       "Cannot write the backup /home/player/dosgames/FG/SAVE/GAME3.SAV.bak. Save without it?\r\x03"
       "Read-only file system",
       mbConfirmation | mbYesButton | mbCancelButton, 9, "Confirm", {{9, "Yes"}, {21, "Cancel"}}, 'y', tv::cmYes},
      {"six lines", "1\r2\r3\r4\r5\r6", mbError | mbOKButton, 11, "Error", {{15, "OK"}}, screen::kbEsc,
       tv::cmCancel},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own harness, so no key or check left in one script can reach the next
    // box.
    test::UiHarness ui;
    ui.App();
    // Centred over the 80x23 desktop, placed in screen coordinates.
    const int x = 20;
    // The division rounds down: heights 8 and 9 both give row 7, height 11 gives row 6.
    const int y = (23 - c.height) / 2;
    ui.Then([&] {
      // The title and its two blanks are centred in the frame. For "Error" that is (40 - 5 - 2) /
      // 2 = 16.
      EXPECT_EQ(ui.Row(y).substr(x, 40).find(std::string(" ") + c.title + " "), (40 - std::string(c.title).size() - 2) / 2);
      EXPECT_EQ(ui.Row(y + c.height - 1)[x], '\xC8');       // bottom-left corner
      EXPECT_EQ(ui.Row(y + c.height - 1)[x + 39], '\xBC');  // bottom-right corner
      const std::string buttonRow = ui.Row(y + c.height - 3);
      for (const auto& [column, title] : c.buttons) {
        EXPECT_NE(buttonRow.substr(x + column, 10).find(title), std::string::npos) << title;
      }
    });
    // A value below 0x100 is a plain character and gets its scan code in the high byte, as a
    // keyboard would send it. The kb constants already hold both bytes and go through unchanged.
    const std::uint16_t key =
        c.key < 0x100 ? static_cast<std::uint16_t>(screen::ScanCodeOf(static_cast<char>(c.key)) << 8 | c.key) : c.key;
    ui.Key(key);
    EXPECT_EQ(MessageBox(c.text, c.options), c.result);
  }
}

TEST(MessageBox, TextShownAsGivenAndCentred) {
  struct TextCase {
    std::string text;
    std::vector<std::string> lines;  // the rows of the text area, each centred
  };
  // Percent signs must come out as written, not as a format. The first line is centred without any
  // mark, but a line after \r only when it begins with \x03.
  const TextCase cases[] = {
      {"Cannot open /G/100%s%d.SAV.", {"Cannot open /G/100%s%d.SAV."}},
      {"Error writing file.", {"Error writing file."}},
      {"First line\rsecond line", {"First line", ""}},
      {"First line\r\x03second line", {"First line", "second line"}},
      {WithCause("Error writing file.", EROFS), {"Error writing file.", "Read-only file system"}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    test::UiHarness ui;
    ui.App();
    ui.Then([&] {
      for (std::size_t i = 0; i < c.lines.size(); ++i) {
        // An empty entry stands for a line that is not centred: it must begin at column 23, the
        // left edge of the text area.
        if (c.lines[i].empty()) {
          EXPECT_EQ(apptest::Cut(ui, 23, 9 + static_cast<int>(i), 10), "second lin");  // not centred
        } else {
          EXPECT_TRUE(apptest::CentredAt(ui, 23, 9 + static_cast<int>(i), 35, c.lines[i])) << ui.Row(9 + static_cast<int>(i));
        }
      }
    }).Key(screen::kbEnter);
    EXPECT_EQ(MessageBox(c.text, mbError | mbOKButton), tv::cmOK);
  }
}

TEST(MessageBox, WithCauseAddsTheHostsTextOnACentredLine) {
  EXPECT_EQ(WithCause("Error writing file.", EACCES), "Error writing file.\r\x03Permission denied");
  EXPECT_EQ(WithCause("Error writing file.", 0), "Error writing file.");
  // The short form of WithCause takes the cause recorded last, here EISDIR. Once the cause is
  // cleared it must leave the message as it is, like an explicit 0.
  sys::Fail(0, EISDIR);
  EXPECT_EQ(WithCause("Invalid directory."), "Invalid directory.\r\x03Is a directory");
  sys::ClearCause();
  EXPECT_EQ(WithCause("Invalid directory."), "Invalid directory.");
}

// A path of length characters: directories of eight letters under /tmp,
// then the game's name.
std::string PathOfLength(std::size_t length) {
  const std::string name = "/GAME3.SAV";
  std::string path = "/tmp";
  for (int i = 0; path.size() + name.size() < length; ++i) path += "/dir" + std::to_string(1000 + i);
  path.resize(length - name.size(), 'x');
  return path + name;
}

// The rows of the box read back as one text: a row that ends with "/" goes
// on without a blank, as the path it breaks.
std::string JoinRows(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) {
    if (!text.empty() && text.back() != '/') text += ' ';
    text += row;
  }
  return text;
}

// Every message that quotes a path, with paths of 40, 120 and 250
// characters: the lines break only between words or after a "/", the
// file's name stays whole on one row, a path that fits stays whole, and
// one that cannot is shortened in its middle so that the box keeps its
// rows.
TEST(MessageBox, APathBreaksOnlyBetweenItsDirectories) {
  const std::pair<const char*, const char*> messages[] = {
      {"Save ", "?"},
      {"Not saved: ", " was changed or replaced since it was read."},
      {"Cannot write the backup ", ". Save without it?"},
      {"", " was changed since it was read. Overwrite it?"},
      {"Cannot write the journal beside ", ". Save without it?"},
      {"Cannot open ", "."},
      {"Cannot open ", ": the current directory no longer exists."},
      {"A journal beside ", " was ignored: it is no journal of this program."},
      {"A save of ", " did not finish. Put back the bytes it replaced?"},
      {"Overwrite ", "?"},
      {"Replace ", " with the report?"},
      {"Error writing to ", "."},
  };
  for (const auto& [before, after] : messages) {
    for (const std::size_t length : {40u, 120u, 250u}) {
      const std::string path = PathOfLength(length);
      const std::string text = FitPath(before, path, after);
      SCOPED_TRACE(text);
      const bool whole = text.find(path) != std::string::npos;
      EXPECT_EQ(whole, length == 40);
      if (!whole) {
        EXPECT_NE(text.find(".../GAME3.SAV"), std::string::npos);
      }
      test::UiHarness ui;
      ui.App();
      ui.Then([&] {
          const std::vector<std::string> rows = test::BoxText(ui);
          EXPECT_EQ(JoinRows(rows), text);
          int withName = 0;
          for (const std::string& row : rows) withName += row.find("GAME3.SAV") != std::string::npos;
          EXPECT_EQ(withName, 1);
          // Shortened, the box has the rows every box of its text has.
          const auto [top, bottom] = test::BoxFrameRows(ui);
          if (!whole) {
            EXPECT_EQ(bottom - top + 1, text.size() > 75 ? 9 : 8);
          }
        }).Key(screen::kbEnter);
      MessageBox(text, mbError | mbOKButton);
    }
  }
}

// Opened on a screen too small for it, the box has its title above the top
// row; when the screen grows it comes back into sight, whole.
TEST(MessageBox, ComesBackIntoSightWhenTheScreenGrows) {
  // The box is as high as this whole screen, while the desktop is lower still.
  test::UiHarness ui(80, 8);
  ui.App();
  // Queued before the box opens, so the screen grows while the box is up. It then stands at rows 0
  // to 7, moved just far enough to be seen and not centred again.
  ui.Resize(80, 25).Then([&] {
    EXPECT_EQ(ui.Row(0).substr(20, 40).find(" Error "), 16u) << ui.Row(0);
    EXPECT_TRUE(apptest::CentredAt(ui, 23, 2, 35, "Error writing file.")) << ui.Row(2);
    EXPECT_NE(ui.Row(5).substr(35, 10).find("OK"), std::string::npos) << ui.Row(5);
    EXPECT_EQ(ui.Row(7)[20], '\xC8');
  });
  ui.Key(screen::kbEnter);
  EXPECT_EQ(MessageBox("Error writing file.", mbError | mbOKButton), tv::cmOK);
}

}  // namespace
