/*
 * Checks that NumText right-aligns a number in three places, lets longer numbers run over, and
 * appends the mark.
 */
#include "gamedata/NumText.h"

#include <gtest/gtest.h>

TEST(NumText, ThreePlacesAndTheMarkAndLongerNumbersWhole) {
  struct Case {
    unsigned value;
    char mark;
    const char* text;
  } cases[] = {
      {0, ' ', "  0 "}, {9, '*', "  9*"}, {12, ' ', " 12 "}, {999, '+', "999+"}, {1200, ' ', "1200 "}, {65535, '*', "65535*"},
  };
  for (const Case& c : cases) EXPECT_EQ(gamedata::NumText(c.value, c.mark), c.text) << c.value;
}
