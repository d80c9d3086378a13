// The ranges where two files differ, found eight bytes a step: a run of
// differing bytes is found exactly wherever it starts and ends within or
// across those steps, and in the bytes after the last whole step; runs are
// joined across a gap shorter than the limit only.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gamedata/GamePatch.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(DiffRanges, FindEachRunExactlyAtEveryOffset) {
  const std::size_t sizes[] = {1, 7, 8, 9, 23, 40};
  for (std::size_t size : sizes) {
    const Bytes from(size, 0x5A);
    for (std::size_t pos = 0; pos < size; ++pos) {
      for (std::size_t len = 1; pos + len <= size && len <= 10; ++len) {
        SCOPED_TRACE(testing::Message() << "size " << size << ", run at " << pos << " of " << len);
        Bytes to = from;
        for (std::size_t i = pos; i < pos + len; ++i) to[i] = static_cast<std::uint8_t>(i + 1);
        const std::vector<gamedata::TPatch> ranges = gamedata::DiffRanges(from, to);
        ASSERT_EQ(ranges.size(), 1u);
        EXPECT_EQ(ranges[0].Pos, pos);
        EXPECT_EQ(ranges[0].Bytes, Bytes(to.begin() + static_cast<std::ptrdiff_t>(pos),
                                         to.begin() + static_cast<std::ptrdiff_t>(pos + len)));
      }
    }
  }
}

// Two changed bytes with a gap one shorter than kJoinGap between them make
// one range that writes the gap over; a gap of kJoinGap keeps them apart.
TEST(DiffRanges, JoinRunsCloserThanTheGapLimitOnly) {
  for (const std::uint64_t gap : {gamedata::kJoinGap - 1, gamedata::kJoinGap}) {
    SCOPED_TRACE(testing::Message() << "gap " << gap);
    const Bytes from(64, 0x5A);
    Bytes to = from;
    const std::size_t first = 10;
    const std::size_t second = first + 1 + static_cast<std::size_t>(gap);
    to[first] = 1;
    to[second] = 2;
    const std::vector<gamedata::TPatch> ranges = gamedata::DiffRanges(from, to);
    if (gap < gamedata::kJoinGap) {
      ASSERT_EQ(ranges.size(), 1u);
      EXPECT_EQ(ranges[0].Pos, first);
      EXPECT_EQ(ranges[0].Bytes, Bytes(to.begin() + first, to.begin() + second + 1));
    } else {
      ASSERT_EQ(ranges.size(), 2u);
      EXPECT_EQ(ranges[0].Pos, first);
      EXPECT_EQ(ranges[0].Bytes, Bytes{1});
      EXPECT_EQ(ranges[1].Pos, second);
      EXPECT_EQ(ranges[1].Bytes, Bytes{2});
    }
  }
}

}  // namespace
