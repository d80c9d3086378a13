#include "app/CommandLine.h"

#include <cstdint>
#include <limits>

namespace app {

const std::string kUsageText =
    "Usage: VARNOK n\r\x03where n is the number (0-9) of a game in the current directory.";

namespace {

// Decimal text to a 16-bit signed number: an optional sign and at least one
// digit, nothing else, no overflow.
std::optional<std::int16_t> ParseInt16(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<std::int16_t>::max() + 1L) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

}  // namespace

std::optional<std::string> GameNameForArgument(std::string_view arg) {
  const std::optional<std::int16_t> n = ParseInt16(arg);
  if (!n || *n < 0 || *n > 9) return std::nullopt;
  if (*n == 0) return std::string("QUICKSAV.SAV");
  return "GAME" + std::to_string(*n) + ".SAV";
}

}  // namespace app
