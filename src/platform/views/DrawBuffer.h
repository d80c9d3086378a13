#pragma once
// One line (or block) of cells that a view fills before writing it out.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/screen/Driver.h"

namespace tv {

class TDrawBuffer {
 public:
  explicit TDrawBuffer(int width = 256) : cells_(static_cast<std::size_t>(width)) {}
  // Fills count cells from indent with ch (0: keep the character) in attr (0: keep).
  void MoveChar(int indent, std::uint8_t ch, std::uint8_t attr, int count);
  // Copies str from indent in attr (0: keep the attributes).
  void MoveStr(int indent, std::string_view str, std::uint8_t attr);
  // Copies str, toggling between the low and high byte of attrs at each '~'.
  void MoveCStr(int indent, std::string_view str, std::uint16_t attrs);
  void PutAttribute(int indent, std::uint8_t attr);
  void PutChar(int indent, std::uint8_t ch);
  const screen::Cell* Data() const { return cells_.data(); }
  int Width() const { return static_cast<int>(cells_.size()); }
  screen::Cell& operator[](int i) { return cells_[static_cast<std::size_t>(i)]; }

 private:
  std::vector<screen::Cell> cells_;
};

// Length of a '~'-marked string without its tildes.
int CStrLen(std::string_view str);

}  // namespace tv
