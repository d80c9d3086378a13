/*
 * Checks the mapping between code page 437 bytes and Unicode in both directions, including the
 * bytes below 0x20, which have glyphs of their own here.
 */
#include "platform/screen/Cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace screen {
namespace {

TEST(Cp437Test, EveryByteRoundTripsThroughUnicode) {
  // Starts at 1 because byte 0 does not round-trip: it becomes a space, which maps back to 0x20.
  for (int c = 1; c < 256; ++c) {
    auto byte = static_cast<std::uint8_t>(c);
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(byte)), byte) << c;
  }
}

TEST(Cp437Test, NulShowsAsABlankThatTypesAsSpace) {
  EXPECT_EQ(Cp437ToUnicode(0x00), U' ');
  EXPECT_EQ(UnicodeToCp437(U' '), 0x20);
}

TEST(Cp437Test, ControlBytesShowAsGlyphsNeverAsControls) {
  for (int c = 0; c < 256; ++c) {
    char32_t u = Cp437ToUnicode(static_cast<std::uint8_t>(c));
    // Rules out the controls below 0x20, DEL and the range 0x80 to 0x9F. Byte 0xFF passes as
    // U+00A0, just past that range.
    EXPECT_TRUE(u >= 0x20 && u != 0x7F && !(u >= 0x80 && u < 0xA0)) << c;
  }
}

TEST(Cp437Test, KnownGlyphs) {
  struct Glyph {
    std::uint8_t byte;
    const char* utf8;
  };
  const Glyph glyphs[] = {
      {0x01, "☺"}, {0x02, "☻"}, {0x03, "♥"}, {0x07, "•"}, {0x10, "►"}, {0x11, "◄"},
      {0x18, "↑"}, {0x19, "↓"}, {0x1A, "→"}, {0x1B, "←"}, {0x1F, "▼"}, {0x41, "A"},
      {0x7F, "⌂"}, {0x80, "Ç"}, {0x9E, "₧"}, {0xB0, "░"}, {0xB1, "▒"}, {0xB2, "▓"},
      {0xB3, "│"}, {0xBA, "║"}, {0xC4, "─"}, {0xC9, "╔"}, {0xCD, "═"}, {0xDA, "┌"},
      {0xDB, "█"}, {0xDC, "▄"}, {0xDF, "▀"}, {0xE1, "ß"}, {0xE9, "Θ"}, {0xF7, "≈"},
      {0xFE, "■"}, {0xFF, "\xC2\xA0"},
  };
  for (const Glyph& g : glyphs) EXPECT_EQ(Cp437ToUtf8(g.byte), g.utf8) << int{g.byte};
}

TEST(Cp437Test, CharactersOutsideTheCodePageAreRefused) {
  // U+0001 is refused although byte 0x01 has a glyph, and 0x110000 is one past the last Unicode
  // code point.
  for (char32_t u : {U'\0', U'\x01', U'\x1B', U'\x7F', U'€', U'ł', U'😀', U'\x9B', char32_t{0x110000}})
    EXPECT_FALSE(UnicodeToCp437(u).has_value()) << static_cast<unsigned>(u);
}

}  // namespace
}  // namespace screen
