#include "platform/views/Cluster.h"

#include <algorithm>
#include <cstring>

#include "platform/screen/KeyCodes.h"
#include "platform/views/Group.h"
#include "platform/views/HotKey.h"

namespace tv {

namespace {
// The gap between one column's longest item and the next column.
constexpr int kColumnGap = 1;
}  // namespace

TCluster::TCluster(const TRect& bounds, std::vector<std::string> items)
    : TView(bounds), items_(std::move(items)) {
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  ShowCursor();
}

// Cluster normal, selected, shortcut, selected shortcut, disabled.
const TPalette& TCluster::GetPalette() const {
  static const TPalette palette = MakePalette({16, 17, 18, 18, 31});
  return palette;
}

void TCluster::MovedTo(int) {}

std::size_t TCluster::DataSize() { return sizeof(std::uint16_t); }

void TCluster::GetData(void* rec) { std::memcpy(rec, &value, sizeof value); }

void TCluster::SetData(const void* rec) {
  std::memcpy(&value, rec, sizeof value);
  DrawView();
}

bool TCluster::ButtonState(int item) const {
  if (item < 0 || item >= ItemCount()) return false;
  if (item >= 32) return true;
  return (enableMask & (std::uint32_t{1} << item)) != 0;
}

void TCluster::SetButtonState(std::uint32_t mask, bool enable) {
  enableMask = enable ? (enableMask | mask) : (enableMask & ~mask);
  bool any = false;
  for (int i = 0; i < ItemCount(); ++i) any = any || ButtonState(i);
  if (any) {
    options |= ofSelectable;
  } else {
    options &= static_cast<std::uint16_t>(~ofSelectable);
  }
  DrawView();
}

int TCluster::ColumnCount() const { return (ItemCount() + Rows() - 1) / Rows(); }

int TCluster::ColumnWidth(int column) const {
  int longest = 0;
  for (int i = column * Rows(); i < std::min(ItemCount(), (column + 1) * Rows()); ++i) {
    longest = std::max(longest, CStrLen(ItemText(i)));
  }
  return kIconWidth + longest + kColumnGap;
}

int TCluster::ColumnX(int column) const {
  int x = 0;
  for (int c = 0; c < column; ++c) x += ColumnWidth(c);
  return x;
}

int TCluster::FindItem(TPoint local) const {
  if (local.x < 0 || local.y < 0 || local.x >= size.x || local.y >= Rows()) return -1;
  for (int c = ColumnCount() - 1; c >= 0; --c) {
    if (local.x >= ColumnX(c)) {
      const int item = c * Rows() + local.y;
      return item < ItemCount() ? item : -1;
    }
  }
  return -1;
}

void TCluster::Draw() {
  const bool disabled = GetState(sfDisabled);
  const std::uint16_t cDisabled = GetColor(0x0505);
  const std::uint16_t cNormal = disabled ? cDisabled : GetColor(0x0301);
  const std::uint16_t cSelected = disabled ? cDisabled : GetColor(0x0402);
  const bool focused = GetState(sfFocused);
  const int columns = ColumnCount();
  TDrawBuffer b(size.x);
  for (int y = 0; y < size.y; ++y) {
    b.MoveChar(0, ' ', static_cast<std::uint8_t>(cNormal), size.x);
    // Each column starts where the one before it ends.
    for (int c = 0, x = 0; c < columns; ++c) {
      const int width = ColumnWidth(c);
      const int item = c * Rows() + y;
      if (item < ItemCount()) {
        std::uint16_t color = cNormal;
        if (!ButtonState(item)) {
          color = cDisabled;
        } else if (focused && item == sel) {
          color = cSelected;
        }
        b.MoveChar(x, ' ', static_cast<std::uint8_t>(color), width);
        b.MoveStr(x, Icon(Mark(item)), static_cast<std::uint8_t>(color));
        b.MoveCStr(x + kIconWidth, ItemText(item), color);
      }
      x += width;
    }
    WriteLine(0, y, size.x, 1, b);
  }
  if (sel >= 0 && sel < ItemCount()) SetCursor(ColumnX(sel / Rows()) + 2, sel % Rows());
}

void TCluster::SetState(std::uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if ((state & (sfSelected | sfFocused | sfActive | sfDisabled)) != 0) DrawView();
}

// Steps through the items from `from` in one direction until an enabled one;
// `from` itself when no other item is enabled.
int TCluster::NextEnabled(int from, int (TCluster::*step)(int) const) const {
  int item = from;
  for (int n = 0; n < ItemCount(); ++n) {
    item = (this->*step)(item);
    if (ButtonState(item)) return item;
  }
  return from;
}

int TCluster::Up(int item) const { return item > 0 ? item - 1 : ItemCount() - 1; }

int TCluster::Down(int item) const { return item + 1 < ItemCount() ? item + 1 : 0; }

// The same row of the next column; from the last column, the next row of the
// first column, and from the very end back to the first item.
int TCluster::RightOf(int item) const {
  if (item + Rows() < ItemCount()) return item + Rows();
  const int row = item % Rows() + 1;
  return (row < Rows() && row < ItemCount()) ? row : 0;
}

// The same row of the previous column; from the first column, the previous
// row of the last column that has it, and from the first item the last one.
int TCluster::LeftOf(int item) const {
  if (item - Rows() >= 0) return item - Rows();
  const int row = item - 1;
  if (row < 0) return ItemCount() - 1;
  return (ItemCount() - 1 - row) / Rows() * Rows() + row;
}

void TCluster::MoveSel(int item) {
  if (item != sel) {
    sel = item;
    MovedTo(item);
  }
  DrawView();
}

void TCluster::HandleMouse(TEvent& event) {
  const int item = FindItem(MakeLocal(event.mouse.where));
  if (item >= 0 && ButtonState(item)) {
    sel = item;
    DrawView();
  }
  // Track the button until it is released; the item is pressed only when
  // the release comes over the item that was pressed.
  while (MouseEvent(event, evMouseMove)) {
  }
  if (item >= 0 && ButtonState(item) && FindItem(MakeLocal(event.mouse.where)) == item) {
    Press(item);
    DrawView();
  }
  ClearEvent(event);
}

bool TCluster::HandleKey(TEvent& event) {
  const std::uint16_t key = event.keyDown.keyCode;
  if (GetState(sfFocused)) {
    switch (key) {
      case screen::kbUp: MoveSel(NextEnabled(sel, &TCluster::Up)); return true;
      case screen::kbDown: MoveSel(NextEnabled(sel, &TCluster::Down)); return true;
      case screen::kbLeft: MoveSel(NextEnabled(sel, &TCluster::LeftOf)); return true;
      case screen::kbRight: MoveSel(NextEnabled(sel, &TCluster::RightOf)); return true;
      case screen::kbSpace:
        if (ButtonState(sel)) {
          Press(sel);
          DrawView();
        }
        return true;
      default: break;
    }
  }
  // A plain hot letter counts when the cluster is focused or when the focused
  // view left the key unused (post-process); Alt+letter always.
  const bool letters = GetState(sfFocused) || (owner != nullptr && owner->phase == Phase::PostProcess);
  for (int i = 0; i < ItemCount(); ++i) {
    if (!IsHotKeyPress(key, HotKey(ItemText(i)), letters)) continue;
    if (ButtonState(i) && Focus()) {
      sel = i;
      Press(i);
      DrawView();
    }
    return true;
  }
  return false;
}

void TCluster::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if ((options & ofSelectable) == 0 || GetState(sfDisabled)) return;
  if (event.what == evMouseDown) {
    HandleMouse(event);
  } else if (event.what == evKeyDown && HandleKey(event)) {
    ClearEvent(event);
  }
}

}  // namespace tv
