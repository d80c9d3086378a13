/*
 * Turns the program's CP437 lines into UTF-8 text and writes text to a file descriptor. ToolText
 * converts line by line through Utf8FromCp437, and WriteAll loops until everything is out or a
 * write fails.
 */
#include "app/ScriptOutput.h"

#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/screen/Cp437.h"

namespace app {

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A short write drops only what was taken: if 4 of 10 bytes went out, the next call starts at
    // the fifth.
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

std::string Utf8FromCp437(std::string_view bytes) {
  // The screen's table, each entry as its UTF-8 bytes, made once: a long
  // --diff converts a few hundred thousand bytes.
  static const std::array<std::string, 256> kUtf8 = [] {
    std::array<std::string, 256> table;
    for (std::size_t c = 0; c < table.size(); ++c) table[c] = screen::Cp437ToUtf8(static_cast<std::uint8_t>(c));
    return table;
  }();
  // Bytes from 0x80 up fail this test whether char is signed (negative) or unsigned (above 0x7E).
  const auto plain = [](char c) { return c >= 0x20 && c < 0x7F; };  // shown as themselves
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    std::size_t run = 0;
    while (run < bytes.size() && plain(bytes[run])) ++run;
    text.append(bytes.substr(0, run));
    bytes.remove_prefix(run);
    // The run reached the end, and front() needs a byte to read.
    if (bytes.empty()) break;
    // The cast keeps bytes from 0x80 up from becoming negative indexes.
    text += kUtf8[static_cast<std::uint8_t>(bytes.front())];
    bytes.remove_prefix(1);
  }
  return text;
}

std::string ToolText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(Utf8FromCp437(line)).append("\n");
  return text;
}

}  // namespace app
