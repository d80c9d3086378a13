// The file integers' byte order: the low byte first, for every width and
// sign the files hold, read and written the same way.
#include "gamedata/LittleEndian.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

template <typename T>
void ExpectBoth(const Bytes& bytes, T value) {
  EXPECT_EQ(gamedata::ReadLE<T>(bytes.data()), value);
  std::array<std::uint8_t, sizeof(T)> out{};
  gamedata::WriteLE(out.data(), value);
  EXPECT_EQ(Bytes(out.begin(), out.end()), bytes);
}

TEST(LittleEndian, ReadAndWriteTheSameBytes) {
  struct U16Case { Bytes bytes; std::uint16_t value; } const u16[] = {
      {{0x34, 0x12}, 0x1234}, {{0xFF, 0x00}, 0x00FF}, {{0x00, 0xFF}, 0xFF00}, {{0xFF, 0xFF}, 0xFFFF}};
  for (const auto& c : u16) ExpectBoth(c.bytes, c.value);

  struct I32Case { Bytes bytes; std::int32_t value; } const i32[] = {
      {{0x78, 0x56, 0x34, 0x12}, 0x12345678},
      {{0x00, 0x00, 0x00, 0x00}, 0},
      {{0xFF, 0xFF, 0xFF, 0xFF}, -1},
      {{0x00, 0x00, 0x00, 0x80}, INT32_MIN},
      {{0xFF, 0xFF, 0xFF, 0x7F}, INT32_MAX},
      {{0x18, 0xFC, 0xFF, 0xFF}, -1000},
  };
  for (const auto& c : i32) ExpectBoth(c.bytes, c.value);

  ExpectBoth<std::uint64_t>({0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x81}, 0x8102030405060708ull);
}

}  // namespace
