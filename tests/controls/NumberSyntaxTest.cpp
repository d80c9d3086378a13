/*
 * Checks that text reads as a decimal or, after $, a hexadecimal number, and that numbers print as
 * hexadecimal.
 */
#include "controls/NumberSyntax.h"

#include <gtest/gtest.h>

namespace controls {
namespace {

struct ReadCase {
  const char* text;
  std::optional<std::int32_t> value;
};

TEST(NumberSyntax, ReadsLikeTheRuntimeConversion) {
  // Leading blanks pass, trailing ones do not. Hexadecimal may fill all 32 bits, so $FFFFFFFF is
  // -1, while decimal ends at 2147483647.
  const ReadCase cases[] = {
      {"0", 0},           {"  42", 42},        {"+7", 7},
      {"-31", -31},       {"$1F", 31},         {"$1f", 31},
      {"-$1F", -31},      {"2147483647", 2147483647},
      {"$FFFFFFFF", -1},  {"70000", 70000},
      {"", std::nullopt}, {"   ", std::nullopt}, {"-", std::nullopt},
      {"$", std::nullopt}, {"12 ", std::nullopt}, {"1A", std::nullopt},
      {"2147483648", std::nullopt}, {"$100000000", std::nullopt},
      {"1-", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberSyntax, HexTextOfBounds) {
  EXPECT_EQ(HexText(0), "$0");
  EXPECT_EQ(HexText(99999), "$1869F");
  EXPECT_EQ(HexText(-31), "-$1F");
  // The magnitude 2147483648 does not fit a std::int32_t.
  EXPECT_EQ(HexText(INT32_MIN), "-$80000000");
}

}  // namespace
}  // namespace controls
