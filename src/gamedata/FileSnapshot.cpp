#include "gamedata/FileSnapshot.h"

#include <utility>

#include "gamedata/LittleEndian.h"

namespace gamedata {

std::uint64_t ContentsDigest(const std::vector<std::uint8_t>& bytes) {
  // Eight bytes a step, each mixed in by a multiplication and a shift, so
  // that a save's checks stay far below a millisecond.
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  std::uint64_t h = 0xCBF29CE484222325ull ^ bytes.size();
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    h = (h ^ ReadLE<std::uint64_t>(bytes.data() + i)) * kMul;
    h ^= h >> 29;
  }
  for (; i < bytes.size(); ++i) {
    h = (h ^ bytes[i]) * kMul;
    h ^= h >> 29;
  }
  return h;
}

void RecordGameFile(TFileSnapshot& record, const sys::FileIdentity& identity, std::vector<std::uint8_t> bytes) {
  record.Identity = identity;
  record.Digest = ContentsDigest(bytes);
  record.Bytes = std::move(bytes);
}

}  // namespace gamedata
