/*
 * Converts between fixed-width byte fields and strings; neither direction goes past the given
 * width.
 */
#include "gamedata/NameField.h"

#include <algorithm>
#include <cstring>

namespace gamedata {

std::string NameFieldToStr(const std::uint8_t* field, std::size_t width) {
  width = std::min<std::size_t>(width, 255);
  const auto* end = std::find(field, field + width, std::uint8_t{0});
  return std::string(reinterpret_cast<const char*>(field), static_cast<std::size_t>(end - field));
}

void StrToNameField(std::string_view text, std::uint8_t* dest, std::size_t width) {
  if (width == 0) return;
  // One byte is kept for the NUL: a width of 16 takes at most 15 characters.
  const std::size_t n = std::min({text.size(), kMaxNameLength, width - 1});
  std::memcpy(dest, text.data(), n);
  dest[n] = 0;
}

}  // namespace gamedata
