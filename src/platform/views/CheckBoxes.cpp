/*
 * Keeps the check state as bits of value: pressing item 3 flips mask 8, turning 0x0001 into
 * 0x0009, while items outside 0 to 15 change nothing.
 */
#include "platform/views/CheckBoxes.h"

namespace tv {

namespace {
constexpr int kBits = 16;
}  // namespace

bool TCheckBoxes::Mark(int item) const {
  return item >= 0 && item < kBits && (value & (1u << item)) != 0;
}

void TCheckBoxes::Press(int item) {
  if (item < 0 || item >= kBits) return;
  value = static_cast<std::uint16_t>(value ^ (1u << item));
  DrawView();
}

std::string_view TCheckBoxes::Icon(bool marked) const { return marked ? " [X] " : " [ ] "; }

}  // namespace tv
