#pragma once
// Reading and writing the text of numeric fields: numbers are read the way
// the runtime's integer conversion reads them (leading blanks, a sign, then
// decimal digits or "$" and hexadecimal digits) and bounds are shown in
// decimal or as "$" followed by hexadecimal digits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace controls {

// The 32-bit value of text, or nothing when the text is empty, holds anything
// but one number, or the number does not fit 32 bits.
std::optional<std::int32_t> ReadNumber(std::string_view text);

// "$" and the magnitude in upper-case hexadecimal, "-" in front when negative.
std::string HexText(std::int32_t value);

}  // namespace controls
