#include "platform/views/HotKey.h"

#include "platform/screen/KeyCodes.h"

namespace tv {
namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

char HotKey(std::string_view text) {
  const std::size_t p = text.find('~');
  if (p == std::string_view::npos || p + 1 >= text.size()) return '\0';
  return Upper(text[p + 1]);
}

bool IsHotKeyPress(std::uint16_t keyCode, char hot, bool postProcess) {
  if (hot == '\0') return false;
  if (keyCode == screen::AltCode(hot)) return true;
  const char typed = static_cast<char>(keyCode & 0xFF);
  return postProcess && typed != '\0' && Upper(typed) == hot;
}

}  // namespace tv
