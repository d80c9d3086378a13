#pragma once
// A palette maps a view's colour indexes (1-based) to its owner's indexes;
// at the application it maps to PC attribute bytes.
#include <cstdint>
#include <string>

namespace tv {

using TPalette = std::basic_string<std::uint8_t>;

inline TPalette MakePalette(std::initializer_list<std::uint8_t> entries) {
  return TPalette(entries.begin(), entries.end());
}

}  // namespace tv
