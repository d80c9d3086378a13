/*
 * Sizes, draws and hit-tests a framed column of menu items. Item i sits on row i + 1, below the
 * top frame line, and ItemAt, SubMenuBounds and Draw all depend on that. BoundsFor is static
 * because a box needs its bounds before it is constructed; the bar and the boxes both call it to
 * place the next level.
 */
#include "platform/views/MenuBox.h"

#include <algorithm>

#include "platform/views/Group.h"

namespace tv {

namespace {

// Code page 437 single-line box drawing.
constexpr std::uint8_t kTopLeft = 0xDA, kTopRight = 0xBF, kBottomLeft = 0xC0, kBottomRight = 0xD9;
constexpr std::uint8_t kHorizontal = 0xC4, kVertical = 0xB3, kTeeLeft = 0xC3, kTeeRight = 0xB4;
constexpr std::uint8_t kSubMenuArrow = 0x10;

// A row is: margin, frame, blank, text ... shortcut, blank, frame, margin.
constexpr int kTextX = 3;
constexpr int kChrome = 6;
constexpr int kMinWidth = 10;

// A colour pair keeps the plain text colour in its low byte; fills, frames and shortcut texts need
// just that half.
std::uint8_t Lo(std::uint16_t colors) { return static_cast<std::uint8_t>(colors & 0xFF); }

}  // namespace

TMenuBox::TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parent)
    : TMenuView(bounds, menu, parent) {
  SetState(sfShadow, true);
}

TRect TMenuBox::BoundsFor(const TMenu& menu, TPoint at, const TRect& limits) {
  int content = 0;
  for (const TMenuItem& item : menu) {
    if (item.IsSeparator()) continue;
    int w = CStrLen(item.name);
    if (item.IsSubMenu()) {
      // Two blanks and the arrow, which Draw puts in the last text column, w - 4.
      w += 3;
    } else if (!item.param.empty()) {
      w += 2 + static_cast<int>(item.param.size());
    }
    content = std::max(content, w);
  }
  // A name 7 columns wide with the shortcut text "Ctrl-O" needs 7 + 2 + 6 = 15, so the box becomes
  // 15 + 6 = 21 wide.
  const int width = std::max(kMinWidth, content + kChrome);
  TRect r(at.x, at.y, at.x + width, at.y + static_cast<int>(menu.size()) + 2);
  // The left and top checks come last, so a box larger than limits keeps its top left corner
  // inside and sticks out at the right or bottom.
  if (r.b.x > limits.b.x) r.Move(limits.b.x - r.b.x, 0);
  if (r.a.x < limits.a.x) r.Move(limits.a.x - r.a.x, 0);
  if (r.b.y > limits.b.y) r.Move(0, limits.b.y - r.b.y);
  if (r.a.y < limits.a.y) r.Move(0, limits.a.y - r.a.y);
  return r;
}

int TMenuBox::ItemAt(TPoint local) const {
  if (local.x < 1 || local.x > size.x - 2) return -1;
  const int item = local.y - 1;
  if (item < 0 || item >= static_cast<int>(Menu()->size())) return -1;
  return (*Menu())[static_cast<std::size_t>(item)].IsSeparator() ? -1 : item;
}

TRect TMenuBox::SubMenuBounds(int item) const {
  const TMenu& sub = (*Menu())[static_cast<std::size_t>(item)].subMenu;
  // Starting 3 columns before the right edge puts the new frame on this box's right frame: a box
  // at x = 10, 21 wide, has it at 29, and the next box starts at 28 with its frame at 29.
  return BoundsFor(sub, {origin.x + size.x - 3, origin.y + item + 1}, owner->GetExtent());
}

void TMenuBox::Draw() {
  const std::uint8_t frame = Lo(ItemColor(false, false));
  const int w = size.x;
  TDrawBuffer b(w);
  auto line = [&](int y, std::uint8_t left, std::uint8_t fill, std::uint8_t right) {
    b.MoveChar(0, ' ', frame, w);
    b.PutChar(1, left);
    b.MoveChar(2, fill, frame, w - 4);
    b.PutChar(w - 2, right);
    WriteLine(0, y, w, 1, b);
  };
  line(0, kTopLeft, kHorizontal, kTopRight);
  const TMenu& menu = *Menu();
  for (std::size_t i = 0; i < menu.size(); ++i) {
    const int y = static_cast<int>(i) + 1;
    const TMenuItem& item = menu[i];
    if (item.IsSeparator()) {
      line(y, kTeeLeft, kHorizontal, kTeeRight);
      continue;
    }
    const std::uint16_t color = ItemColor(static_cast<int>(i) == Current(), item.disabled);
    b.MoveChar(0, ' ', frame, w);
    // The item colour fills columns 2 to w - 3 only, so a highlight stops at the frame.
    b.MoveChar(2, ' ', Lo(color), w - 4);
    b.PutChar(1, kVertical);
    b.PutChar(w - 2, kVertical);
    b.MoveCStr(kTextX, item.name, color);
    if (item.IsSubMenu()) {
      b.PutChar(w - 4, kSubMenuArrow);
    } else if (!item.param.empty()) {
      b.MoveStr(w - 3 - static_cast<int>(item.param.size()), item.param, Lo(color));
    }
    WriteLine(0, y, w, 1, b);
  }
  line(size.y - 1, kBottomLeft, kHorizontal, kBottomRight);
}

}  // namespace tv
