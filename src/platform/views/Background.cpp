/*
 * Draws one row of the pattern and writes it to size.y rows; the right and bottom edges follow the
 * owner's when it grows.
 */
#include "platform/views/Background.h"

namespace tv {

TBackground::TBackground(const TRect& bounds, std::uint8_t fill) : TView(bounds), pattern(fill) {
  growMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::Draw() {
  TDrawBuffer b(size.x);
  b.MoveChar(0, pattern, MapColor(1), size.x);
  WriteLine(0, 0, size.x, size.y, b);
}

const TPalette& TBackground::GetPalette() const {
  static const TPalette palette = MakePalette({1});
  return palette;
}

}  // namespace tv
