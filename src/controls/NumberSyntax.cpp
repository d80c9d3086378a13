/*
 * Converts typed text to a 32-bit value and a value to hexadecimal text. Signs are applied in
 * unsigned arithmetic, where wrapping is defined.
 */
#include "controls/NumberSyntax.h"

namespace controls {

namespace {

int DigitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (!hex) return -1;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<std::int32_t> ReadNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const bool hex = i < text.size() && text[i] == '$';
  if (hex) ++i;
  // Blanks alone, a lone sign or a bare "$" end here with no digit to read.
  if (i == text.size()) return std::nullopt;
  // Decimal magnitudes stop at 2^31 - 1; hexadecimal ones may use all 32 bits.
  const std::uint64_t limit = hex ? 0xFFFFFFFFu : 0x7FFFFFFFu;
  std::uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], hex);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * (hex ? 16u : 10u) + static_cast<unsigned>(digit);
    // Tested after each digit, so the 64-bit magnitude cannot itself overflow however long the
    // text is.
    if (magnitude > limit) return std::nullopt;
  }
  // Two's complement wrap: "$FFFFFFFF" reads as -1, as the runtime does.
  std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
  // A sign also works on wrapped values: "-$FFFFFFFF" gives 0 - 0xFFFFFFFF = 1.
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

std::string HexText(std::int32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::uint32_t magnitude = static_cast<std::uint32_t>(value);
  if (value < 0) magnitude = 0u - magnitude;
  std::string digits;
  // Runs at least once, so 0 gives "$0"; 26 yields "A", then "1" in front: "$1A".
  do {
    digits.insert(digits.begin(), kDigits[magnitude % 16]);
    magnitude /= 16;
  } while (magnitude != 0);
  return (value < 0 ? "-$" : "$") + digits;
}

}  // namespace controls
