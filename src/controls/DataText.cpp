/*
 * Draws the text on row 0 and blanks on the rows below, without the wrapping and centring of the
 * base class.
 */
#include "controls/DataText.h"

#include <string>

namespace controls {

void TDataText::Draw() {
  const auto color = static_cast<std::uint8_t>(GetColor(1));
  const std::string text = GetText();
  tv::TDrawBuffer b;
  for (int y = 0; y < size.y; ++y) {
    // Blanks the whole row first, so a short text leaves no old characters behind it.
    b.MoveChar(0, ' ', color, size.x);
    if (y == 0) b.MoveStr(0, std::string_view(text).substr(0, static_cast<std::size_t>(size.x)), color);
    WriteLine(0, y, size.x, 1, b);
  }
}

}  // namespace controls
