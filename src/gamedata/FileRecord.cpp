/*
 * Digests a file's contents byte by byte and keeps identity, digest and bytes together in one
 * record.
 */
#include "gamedata/FileRecord.h"

#include <utility>

namespace gamedata {

std::uint64_t ContentsDigest(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (const std::uint8_t b : bytes) {
    h ^= b;
    h *= 1099511628211ull;
  }
  return h;
}

void RecordGameFile(TFileRecord& record, const sys::FileIdentity& identity, std::vector<std::uint8_t> bytes) {
  record.Identity = identity;
  // Must precede the move, which takes the contents away.
  record.Digest = ContentsDigest(bytes);
  record.Bytes = std::move(bytes);
}

}  // namespace gamedata
