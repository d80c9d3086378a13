/*
 * Checks the conversions between characters and 16-bit key codes, whose high byte is the scan
 * code. AltCode and AltChar are tested as inverses, and ScanCodeOf against the Ctrl constants.
 */
#include "platform/screen/KeyCodes.h"

#include <gtest/gtest.h>

namespace screen {
namespace {

TEST(KeyCodesTest, AltCodesOfLettersAndDigits) {
  struct Case {
    char c;
    std::uint16_t code;
  };
  const Case cases[] = {{'x', kbAltX}, {'X', kbAltX}, {'a', kbAltA}, {'o', kbAltO},
                        {'m', kbAltM}, {'1', kbAlt1}, {'9', kbAlt9}, {'0', kbAlt0}};
  for (const Case& k : cases) EXPECT_EQ(AltCode(k.c), k.code) << k.c;
  // A character without an Alt code yields kbNoKey.
  for (char c : {'-', ' ', '\0', '['}) EXPECT_EQ(AltCode(c), kbNoKey) << c;
}

TEST(KeyCodesTest, AltCharInvertsAltCodeForEveryLetterAndDigit) {
  // Only capitals can round-trip: AltCode gives 'x' and 'X' the same code, so AltChar has to
  // settle on one case.
  for (char c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(AltChar(AltCode(c)), c);
  for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(AltChar(AltCode(c)), c);
  for (int code : {0x0000, 0x180F, 0x3B00, 0x1C0D, 0x1E61})
    EXPECT_EQ(AltChar(static_cast<std::uint16_t>(code)), '\0') << code;
}

TEST(KeyCodesTest, ScanCodesMatchTheKeyCodeTable) {
  // The Ctrl and Alt constants carry the letter's scan code in the high byte.
  const std::uint16_t ctrl[] = {kbCtrlA, kbCtrlB, kbCtrlC, kbCtrlD, kbCtrlE, kbCtrlF, kbCtrlG,
                                kbCtrlH, 0x1709,  kbCtrlJ, kbCtrlK, kbCtrlL, 0x320D,  kbCtrlN,
                                kbCtrlO, kbCtrlP, kbCtrlQ, kbCtrlR, kbCtrlS, kbCtrlT, kbCtrlU,
                                kbCtrlV, kbCtrlW, kbCtrlX, kbCtrlY, kbCtrlZ};
  // Entry i belongs to the letter 'a' + i, so the order of the table matters: entry 8, 0x1709,
  // gives 0x1709 >> 8 = 0x17 for both 'i' and 'I'.
  for (int i = 0; i < 26; ++i) {
    EXPECT_EQ(ScanCodeOf(static_cast<char>('a' + i)), ctrl[i] >> 8) << i;
    EXPECT_EQ(ScanCodeOf(static_cast<char>('A' + i)), ctrl[i] >> 8) << i;
  }
  EXPECT_EQ(ScanCodeOf(' '), kbSpace >> 8);
  EXPECT_EQ(ScanCodeOf('!'), ScanCodeOf('1'));
  EXPECT_EQ(ScanCodeOf('\x01'), 0);
}

}  // namespace
}  // namespace screen
