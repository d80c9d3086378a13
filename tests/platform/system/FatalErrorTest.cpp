/*
 * Checks the last report of a program that cannot go on after an I/O error: the terminal is
 * restored, one line goes to standard error and the DOS number becomes the exit status. GoogleTest
 * runs each fatal call in a child process, so the exit and the hook set there do not touch the
 * test program. TerminalText, which replaces control characters, and the restore hook are also
 * tested directly.
 */
#include "platform/system/FatalError.h"

#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "platform/system/FailureCause.h"
#include "platform/system/TerminalRestore.h"
#include "platform/system/TerminalText.h"

namespace sys {
namespace {

void MarkRestored() {
  // Shows on standard error before the report, so the order is visible.
  const char mark[] = "[restored]";
  (void)!::write(2, mark, sizeof mark - 1);
}

TEST(FatalIoErrorDeathTest, RestoresTerminalPrintsOneLineAndExitsWithTheNumber) {
  struct Case {
    int code;
    const char* line;
  } const cases[] = {
      {2, "Runtime error 2: file not found: /g/MAGEQUIP.DAT"},
      {3, "Runtime error 3: path not found: /g/MAGEQUIP.DAT"},
      {5, "Runtime error 5: file access denied: /g/MAGEQUIP.DAT"},
      {100, "Runtime error 100: disk read error: /g/MAGEQUIP.DAT"},
      {101, "Runtime error 101: disk write error: /g/MAGEQUIP.DAT"},
      {103, "Runtime error 103: file not open: /g/MAGEQUIP.DAT"},
      {42, "Runtime error 42: I/O error: /g/MAGEQUIP.DAT"},
  };
  for (const Case& c : cases) {
    // The anchors cover the whole of standard error, so a second line or a report ahead of the
    // mark fails. The brackets are escaped because they would otherwise form a character class.
    const std::string expected = std::string("^\\[restored\\]") + c.line + "\n$";
    EXPECT_EXIT(
        {
          SetTerminalRestoreHook(&MarkRestored);
          ClearCause();
          FatalIoError(c.code, "/g/MAGEQUIP.DAT");
        },
        ::testing::ExitedWithCode(c.code), expected);
  }
}

TEST(FatalIoErrorDeathTest, TheHostsCauseFollowsThePath) {
  struct Case {
    int code, cause;
    const char* line;
  } const cases[] = {
      {100, EIO, "^Runtime error 100: disk read error: /g/VARNOK.CFG: Input/output error\n$"},
      {101, ENOSPC, "^Runtime error 101: disk write error: /g/VARNOK.CFG: No space left on device\n$"},
      {5, EROFS, "^Runtime error 5: file access denied: /g/VARNOK.CFG: Read-only file system\n$"},
  };
  for (const Case& c : cases) {
    // Fail records the cause and returns the code, so it can stand in for the argument.
    EXPECT_EXIT(FatalIoError(Fail(c.code, c.cause), "/g/VARNOK.CFG"), ::testing::ExitedWithCode(c.code), c.line);
  }
}

TEST(FatalIoErrorDeathTest, APathCannotSendControlsToTheTerminal) {
  // With a cause still recorded, its text would follow the path and the pattern would not match.
  ClearCause();
  EXPECT_EXIT(FatalIoError(100, "/g/\x1b[2J\xc2\x9b" "31m\x07MAGEQUIP.DAT"), ::testing::ExitedWithCode(100),
              "^Runtime error 100: disk read error: /g/\\?\\[2J\\?31m\\?MAGEQUIP.DAT\n$");
}

// A valid two-byte control such as C2 9B becomes one question mark. In broken sequences bytes are
// judged singly: E2 9B before an x keeps E2 and replaces 9B, because just 80 to 9F count as
// controls there.
TEST(TerminalText, ControlsBecomeQuestionMarksAndOtherBytesStay) {
  struct Case {
    std::string in, out;
  } const cases[] = {
      {"/home/u/GAME1.SAV", "/home/u/GAME1.SAV"},
      {"a\x1b[31mb", "a?[31mb"},          // ESC
      {"a\tb\rc\x7f", "a?b?c?"},           // C0 and DEL
      {"a\xc2\x9b" "31m", "a?31m"},         // CSI in its UTF-8 form
      {"\xc3\xa9t\xc2\xa0\xc4\x80", "\xc3\xa9t\xc2\xa0\xc4\x80"},  // letters and no-break space
      {"end\xc2", "end\xc2"},
      // 8-bit controls outside valid UTF-8: alone, after a cut sequence, in
      // an overlong form or a surrogate; other stray bytes stay.
      {"a\x9b" "31m\x80\x9f", "a?31m??"},
      {"\xe2\x9b" "x\xf0\x9f\x98", "\xe2?x\xf0??"},
      {"\xe0\x80\xaf\xed\xa0\x80", "\xe0?\xaf\xed\xa0?"},
      {"\xa0\xff\xc0", "\xa0\xff\xc0"},
      // Bytes 0x80 to 0x9F inside valid sequences are letters, not controls.
      {"\xc4\x80\xe2\x82\xac\xf0\x9f\x98\x80", "\xc4\x80\xe2\x82\xac\xf0\x9f\x98\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(TerminalText(c.in), c.out) << c.in;
}

TEST(TerminalRestore, HookRunsOnceUntilSetAgain) {
  // Static, so the lambda can count without a capture; the reset below keeps repeated runs in one
  // process correct.
  static int calls = 0;
  calls = 0;
  SetTerminalRestoreHook([] { ++calls; });
  RestoreTerminal();
  RestoreTerminal();
  EXPECT_EQ(calls, 1);
  // With no hook set, RestoreTerminal does nothing.
  SetTerminalRestoreHook(nullptr);
  RestoreTerminal();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace sys
