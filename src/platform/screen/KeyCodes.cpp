#include "platform/screen/KeyCodes.h"

#include <array>

namespace screen {
namespace {

// Scan codes of the US keyboard; a shifted character shares its key's code.
struct KeyScan {
  const char* chars;
  std::uint8_t scan;
};
constexpr KeyScan kKeys[] = {
    {"aA", 0x1E}, {"bB", 0x30}, {"cC", 0x2E}, {"dD", 0x20}, {"eE", 0x12}, {"fF", 0x21},
    {"gG", 0x22}, {"hH", 0x23}, {"iI", 0x17}, {"jJ", 0x24}, {"kK", 0x25}, {"lL", 0x26},
    {"mM", 0x32}, {"nN", 0x31}, {"oO", 0x18}, {"pP", 0x19}, {"qQ", 0x10}, {"rR", 0x13},
    {"sS", 0x1F}, {"tT", 0x14}, {"uU", 0x16}, {"vV", 0x2F}, {"wW", 0x11}, {"xX", 0x2D},
    {"yY", 0x15}, {"zZ", 0x2C},
    {"1!", 0x02}, {"2@", 0x03}, {"3#", 0x04}, {"4$", 0x05}, {"5%", 0x06}, {"6^", 0x07},
    {"7&", 0x08}, {"8*", 0x09}, {"9(", 0x0A}, {"0)", 0x0B},
    {"-_", 0x0C}, {"=+", 0x0D}, {"[{", 0x1A}, {"]}", 0x1B}, {";:", 0x27}, {"'\"", 0x28},
    {"`~", 0x29}, {"\\|", 0x2B}, {",<", 0x33}, {".>", 0x34}, {"/?", 0x35}, {" ", 0x39},
};

// The scan code of each character, looked up directly: hot keys ask it of
// every key.
constexpr std::array<std::uint8_t, 256> BuildScanCodes() {
  std::array<std::uint8_t, 256> scans{};
  for (const KeyScan& k : kKeys)
    for (const char* c = k.chars; *c != '\0'; ++c) scans[static_cast<unsigned char>(*c)] = k.scan;
  return scans;
}
constexpr std::array<std::uint8_t, 256> kScanCodes = BuildScanCodes();

bool IsLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::uint8_t ScanCodeOf(char c) { return kScanCodes[static_cast<unsigned char>(c)]; }

std::uint16_t AltCode(char c) {
  if (!IsLetterOrDigit(c)) return kbNoKey;
  // Alt with the digit row has codes of its own: Alt+1 0x7800 .. Alt+0 0x8100.
  if (c >= '1' && c <= '9') return static_cast<std::uint16_t>((0x77 + (c - '0')) << 8);
  if (c == '0') return kbAlt0;
  return static_cast<std::uint16_t>(ScanCodeOf(c) << 8);
}

// Asked of every key the menu bar sees, so looked up by the scan code
// rather than by trying each letter's code.
char AltChar(std::uint16_t keyCode) {
  if ((keyCode & 0xFF) != 0) return '\0';
  if (keyCode == kbAlt0) return '0';
  if (keyCode >= kbAlt1 && keyCode <= kbAlt9) return static_cast<char>('1' + ((keyCode - kbAlt1) >> 8));
  const int scan = keyCode >> 8;
  for (const KeyScan& k : kKeys)
    if (k.scan == scan && k.chars[0] >= 'a' && k.chars[0] <= 'z') return k.chars[1];
  return '\0';
}

}  // namespace screen
