/*
 * Builds names for files kept beside another one, by text and random digits alone, without looking
 * at the disk.
 */
#include "platform/system/HiddenName.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "platform/system/Paths.h"

namespace sys {

std::string DirectoryPrefix(const std::string& path) { return FSplit(path).dir; }

std::string UnguessableSuffix() {
  static std::random_device device;
  const std::uint64_t n = (std::uint64_t{device()} << 32) | device();
  // Sixteen digits and the closing zero.
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(n));
  return digits;
}

std::string HiddenNameBeside(const std::string& path, std::string_view suffix) {
  const std::string dir = DirectoryPrefix(path);
  // "/a/G.SAV" with ".journal" gives "/a/.G.SAV.journal".
  return dir + "." + path.substr(dir.size()) + std::string(suffix);
}

}  // namespace sys
