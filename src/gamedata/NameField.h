#pragma once
// The game's NUL-terminated name fields and the editor's strings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gamedata {

// The most characters the program writes into any name field.
inline constexpr std::size_t kMaxNameLength = 28;

// The bytes up to the first NUL, or all width bytes when there is none
// (never more than 255).
std::string NameFieldToStr(const std::uint8_t* field, std::size_t width);

// Writes the text (cut to kMaxNameLength and to width - 1 characters) and one
// NUL at dest; the bytes behind the NUL keep their contents. A caller that
// needs the field padded clears it first.
void StrToNameField(std::string_view text, std::uint8_t* dest, std::size_t width);

}  // namespace gamedata
