// The bytes two games' files differ in outside the fields a save writes.
#include <algorithm>
#include <cstring>

#include "gamedata/GameChanges.h"
#include "gamedata/GameLayout.h"

namespace gamedata {

namespace {

// Both pointers must have n readable bytes. Equal stretches are settled by memcmp, and only
// unequal ones are counted byte by byte.
std::size_t DifferingBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
  if (n == 0 || std::memcmp(a, b, n) == 0) return 0;
  std::size_t count = 0;
  for (std::size_t i = 0; i < n; ++i) count += a[i] != b[i] ? 1 : 0;
  return count;
}

}  // namespace

std::size_t OtherBytes(const TGameImage& from, const TGameImage& to) {
  const TSavedGame& game = *from.Game;
  const std::vector<std::uint8_t>& a = *from.Bytes;
  const std::vector<std::uint8_t>& b = *to.Bytes;
  std::vector<TByteRange> covered = WriteRanges(game.UnitTablePos, game.TurnBlockPos, game.GoldBlockPos,
                                                game.CharacterBlockPos, a.size(), game.IsCampaign);
  // The sweep below only moves forward, so the ranges must come in order of their start.
  std::sort(covered.begin(), covered.end(), [](const TByteRange& x, const TByteRange& y) { return x.Begin < y.Begin; });
  const std::uint64_t n = std::min(a.size(), b.size());
  // Each byte the longer file has beyond the shorter counts as different: sizes 100 and 90 start
  // the count at 10.
  std::size_t count = std::max(a.size(), b.size()) - n;
  std::uint64_t pos = 0;
  for (const TByteRange& r : covered) {
    const std::uint64_t begin = std::min(r.Begin, n);
    if (begin > pos) count += DifferingBytes(a.data() + pos, b.data() + pos, begin - pos);
    // The maximum keeps pos from moving back: after 10 to 20, a range 15 to 18 leaves it at 20.
    pos = std::max(pos, std::min(r.End, n));
  }
  count += DifferingBytes(a.data() + pos, b.data() + pos, n - pos);
  return count;
}

}  // namespace gamedata
