#include "platform/system/TerminalText.h"

#include <string_view>

namespace sys {

namespace {

// The length of the valid UTF-8 sequence that text starts with (overlong
// forms, surrogates and code points past U+10FFFF are not valid), or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xBF;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

}  // namespace

std::string TerminalText(std::string text) {
  std::string out;
  out.reserve(text.size());
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto c = static_cast<unsigned char>(rest[0]);
    const std::size_t length = Utf8SequenceLength(rest);
    if (length == 0) {
      // A byte outside any valid sequence: 0x80 to 0x9F are the C1 controls
      // of terminals that honour 8-bit controls (0x9B is CSI).
      out += c >= 0x80 && c <= 0x9F ? '?' : rest[0];
      rest.remove_prefix(1);
      continue;
    }
    const bool c0 = c < 0x20 || c == 0x7F;
    const bool c1 = c == 0xC2 && static_cast<unsigned char>(rest[1]) <= 0x9F;
    if (c0 || c1) {
      out += '?';
    } else {
      out.append(rest.substr(0, length));
    }
    rest.remove_prefix(length);
  }
  return out;
}

}  // namespace sys
