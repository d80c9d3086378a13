#include "app/ScriptOutput.h"

#include <unistd.h>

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
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

std::string Utf8FromCp437(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char c : bytes) text += screen::Cp437ToUtf8(static_cast<std::uint8_t>(c));
  return text;
}

std::string ToolText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(Utf8FromCp437(line)).append("\n");
  return text;
}

}  // namespace app
