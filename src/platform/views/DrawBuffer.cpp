/*
 * Writes characters and attributes into a row of cells, clipping at both ends so that callers may
 * pass columns outside the buffer.
 */
#include <algorithm>

#include "platform/views/DrawBuffer.h"

namespace tv {

void TDrawBuffer::MoveChar(int indent, std::uint8_t ch, std::uint8_t attr, int count) {
  const int end = std::min(Width(), indent + count);
  // Indent -2 with count 5 fills columns 0 to 2.
  for (int i = std::max(0, indent); i < end; ++i) {
    if (ch != 0) (*this)[i].ch = ch;
    if (attr != 0) (*this)[i].attr = attr;
  }
}

void TDrawBuffer::MoveStr(int indent, std::string_view str, std::uint8_t attr) {
  int i = indent;
  for (char c : str) {
    if (i >= Width()) break;
    // Characters left of column 0 are dropped but still advance i, so the rest keep their columns.
    if (i >= 0) {
      (*this)[i].ch = static_cast<std::uint8_t>(c);
      if (attr != 0) (*this)[i].attr = attr;
    }
    ++i;
  }
}

void TDrawBuffer::MoveCStr(int indent, std::string_view str, std::uint16_t attrs) {
  const auto normal = static_cast<std::uint8_t>(attrs & 0xFF);
  const auto high = static_cast<std::uint8_t>(attrs >> 8);
  // With attrs 0x0301, "~O~K" writes O in 3 and K in 1.
  bool highlighted = false;
  int i = indent;
  for (char c : str) {
    if (c == '~') {
      highlighted = !highlighted;
      // A tilde takes no cell, so i stays put, in step with CStrLen.
      continue;
    }
    if (i >= Width()) break;
    if (i >= 0) {
      (*this)[i].ch = static_cast<std::uint8_t>(c);
      const std::uint8_t attr = highlighted ? high : normal;
      if (attr != 0) (*this)[i].attr = attr;
    }
    ++i;
  }
}

void TDrawBuffer::PutAttribute(int indent, std::uint8_t attr) {
  if (indent >= 0 && indent < Width()) (*this)[indent].attr = attr;
}

void TDrawBuffer::PutChar(int indent, std::uint8_t ch) {
  if (indent >= 0 && indent < Width()) (*this)[indent].ch = ch;
}

int CStrLen(std::string_view str) {
  int n = 0;
  for (char c : str)
    if (c != '~') ++n;
  return n;
}

}  // namespace tv
