/*
 * Checks from a table of arguments which command-line texts name a saved game and which give no
 * name.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

struct ArgumentCase {
  const char* arg;
  const char* game;  // nullptr: the usage box
};

TEST(CommandLine, GameNameForArgument) {
  // Leading zeros drop out: "05" gives GAME5.SAV, and "00" counts as 0, which has a file name of
  // its own.
  const ArgumentCase cases[] = {
      {"0", "QUICKSAV.SAV"}, {"00", "QUICKSAV.SAV"}, {"05", "GAME5.SAV"}, {"3", "GAME3.SAV"},
      {"9", "GAME9.SAV"},    {"+7", "GAME7.SAV"},    {"10", nullptr},     {"-1", nullptr},
      {"x", nullptr},        {"3x", nullptr},        {"-", nullptr},
      {"99999999999", nullptr}, {" 3", nullptr},
      // Numbers that wrap to 3 in 16 and in 64 bits are still too large.
      {"65539", nullptr},    {"18446744073709551619", nullptr},
  };
  for (const ArgumentCase& c : cases) {
    const auto name = app::GameNameForArgument(c.arg);
    if (c.game == nullptr) {
      EXPECT_FALSE(name.has_value()) << '"' << c.arg << '"';
    } else {
      // ASSERT leaves the test here, because dereferencing an empty optional below would be
      // undefined.
      ASSERT_TRUE(name.has_value()) << '"' << c.arg << '"';
      EXPECT_EQ(*name, c.game) << '"' << c.arg << '"';
    }
  }
}

}  // namespace
