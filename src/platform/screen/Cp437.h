#pragma once
// Code page 437, the PC text screen's character set, and its Unicode
// equivalents. Every screen byte is shown through this table, control
// characters included, so no byte of data reaches the terminal raw.
#include <cstdint>
#include <optional>
#include <string>

namespace screen {

// The Unicode character that shows CP437 byte c (0x00 shows as a blank).
char32_t Cp437ToUnicode(std::uint8_t c);
// The CP437 byte of a typed Unicode character; none if code page 437 lacks it
// or it is a control character.
std::optional<std::uint8_t> UnicodeToCp437(char32_t u);
// The UTF-8 bytes that show CP437 byte c.
std::string Cp437ToUtf8(std::uint8_t c);

}  // namespace screen
