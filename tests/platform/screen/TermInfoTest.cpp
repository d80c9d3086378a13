// Which capability strings are safe to format with the numbers Varnok
// passes: the terminfo library reads a %s or %l parameter as a pointer, and
// a %p past the ones passed from memory that holds none.
#include "platform/screen/TermInfo.h"

#include <gtest/gtest.h>

namespace terminfo {
namespace {

TEST(TermInfoTest, OnlyCapabilitiesThatTakeTheirNumbersAreFormatted) {
  struct Case {
    const char* capability;
    int params;
    bool safe;
  };
  const Case cases[] = {
      {"\x1B[%i%p1%d;%p2%dH", 2, true},        // cup
      {"\x1B[%p1%dG", 1, true},                // hpa
      {"%p1%c\x1B[%p2%{1}%-%db", 2, true},     // rep, with arithmetic
      {"\x1B[%?%p1%{8}%<%t3%p1%d%e38;5;%p1%d%;m", 1, true},  // setaf
      {"\x1B[%p1%03d%%%'x'", 1, true},         // width, a literal %, a char constant
      {"", 0, true},
      {"\x1B[%p1%s;%p2%sH", 2, false},         // a string parameter
      {"\x1B[%p1%lX", 1, false},               // a string's length
      {"\x1B[%p1%:-5sX", 1, false},            // a string with flags
      {"\x1B[%p1%10sX", 1, false},             // a string with a width
      {"\x1B[%p1%d;%p2%dH", 1, false},         // a parameter beyond the one passed
      {"\x1B[%p1%d;%p3%dH", 2, false},
      {"\x1B[%p9%dH", 2, false},
  };
  for (const Case& c : cases) EXPECT_EQ(UsesOnlyNumbers(c.capability, c.params), c.safe) << c.capability;
}

}  // namespace
}  // namespace terminfo
