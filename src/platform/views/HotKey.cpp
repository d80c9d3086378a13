/*
 * Finds the hot letter marked in a title and matches key presses against it.
 */
#include "platform/views/HotKey.h"

#include "platform/screen/KeyCodes.h"
#include "platform/system/NameCase.h"

namespace tv {

char HotKey(std::string_view text) {
  const std::size_t p = text.find('~');
  // A '~' at the very end marks nothing: "Open~" gives '\0', which IsHotKeyPress refuses.
  if (p == std::string_view::npos || p + 1 >= text.size()) return '\0';
  return sys::UpperAscii(text[p + 1]);
}

bool IsHotKeyPress(std::uint16_t keyCode, char hot, bool postProcess) {
  if (hot == '\0') return false;
  if (keyCode == screen::AltCode(hot)) return true;
  const char typed = static_cast<char>(keyCode & 0xFF);
  return postProcess && typed != '\0' && sys::UpperAscii(typed) == hot;
}

}  // namespace tv
