#pragma once
// Where the commands without a screen send their text: standard output,
// written whole, and one-line messages on standard error.
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The two descriptors a command writes to: standard output and error, or a
// test's files.
struct TScriptStreams {
  int Out = 1;
  int Err = 2;
};

// The status of every failure: a refused option or game, a read error, a
// failed write (the commands keep 1 for "the games differ").
inline constexpr int kScriptTrouble = 2;

// Writes all of text to fd, through interruptions and short writes. 0, or
// the errno of the write that failed (EPIPE for a reader that went away:
// SIGPIPE is ignored while the commands run).
int WriteAll(int fd, std::string_view text);

// CP437 bytes as UTF-8, each through the screen's table, control bytes as
// their glyphs (0x00 as a blank).
std::string Utf8FromCp437(std::string_view bytes);

// The lines as text for tools: each through Utf8FromCp437, ended by LF.
std::string ToolText(const std::vector<std::string>& lines);

}  // namespace app
