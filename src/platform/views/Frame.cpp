/*
 * Draws a window's border, title and icons, and turns mouse presses on them into commands, moves
 * or resizes. Draw reuses one buffer for the top row, the sides and the bottom row. HandleEvent
 * tests the same columns in which Draw places the icons, so the two must change together. Without
 * a TWindow as owner, a plain border is still drawn but mouse presses are left alone.
 */
#include "platform/views/Frame.h"

#include "platform/views/Window.h"

namespace tv {

namespace {

struct LineSet {
  std::uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};
constexpr LineSet kDouble{0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
constexpr LineSet kSingle{0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};

constexpr std::uint8_t kCloseMark = 0xFE;  // ■
constexpr std::uint8_t kZoomMark = 0x18;   // ↑
constexpr std::uint8_t kUnzoomMark = 0x12; // ↕
constexpr int kCloseAt = 2;                // "[■]" in columns 2-4

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
}

const TPalette& TFrame::GetPalette() const {
  // passive frame, passive title, active frame, active title, icons
  static const TPalette palette = MakePalette({1, 1, 2, 2, 3});
  return palette;
}

void TFrame::Draw() {
  const auto* window = dynamic_cast<const TWindow*>(owner);
  // While being dragged, an active window is drawn as passive, with single lines and no icons.
  const bool active = owner != nullptr && owner->GetState(sfActive) && !owner->GetState(sfDragging);
  const LineSet& lines = active ? kDouble : kSingle;
  const std::uint8_t frameAttr = MapColor(active ? 3 : 1);
  const std::uint8_t titleAttr = MapColor(active ? 4 : 2);
  const std::uint8_t iconAttr = MapColor(5);
  const int w = size.x;
  TDrawBuffer b(std::max(w, 1));

  b.MoveChar(0, lines.horizontal, frameAttr, w);
  b.PutChar(0, lines.topLeft);
  b.PutChar(w - 1, lines.topRight);
  if (window != nullptr) {
    if (!window->title.empty()) {
      // Keeps the title clear of both icons: at width 40 the text gets 28 cells, and with its two
      // spaces fills columns 5 to 34, between the icons at 2-4 and 35-37.
      const int room = std::max(0, w - 12);
      const std::string shown = " " + window->title.substr(0, static_cast<std::size_t>(room)) + " ";
      b.MoveStr((w - static_cast<int>(shown.size())) / 2, shown, titleAttr);
    }
    if (active && (window->flags & wfClose) != 0) {
      b.MoveCStr(kCloseAt, "[~ ~]", static_cast<std::uint16_t>(iconAttr << 8 | frameAttr));
      // Replaces only the character, so the mark keeps the icon colour given to the blank between
      // the tildes.
      b.PutChar(kCloseAt + 1, kCloseMark);
    }
    if (active && (window->flags & wfZoom) != 0 && owner->owner != nullptr) {
      // Only the sizes are compared, not the position.
      const bool zoomed = owner->size == owner->owner->size;
      b.MoveCStr(w - 5, "[~ ~]", static_cast<std::uint16_t>(iconAttr << 8 | frameAttr));
      b.PutChar(w - 4, zoomed ? kUnzoomMark : kZoomMark);
    }
  }
  WriteBuf(0, 0, w, 1, b);

  b.MoveChar(0, ' ', frameAttr, w);
  b.PutChar(0, lines.vertical);
  b.PutChar(w - 1, lines.vertical);
  WriteLine(0, 1, w, size.y - 2, b);

  b.MoveChar(0, lines.horizontal, frameAttr, w);
  b.PutChar(0, lines.bottomLeft);
  b.PutChar(w - 1, lines.bottomRight);
  if (active && window != nullptr && (window->flags & wfGrow) != 0) {
    // Character 0 keeps the line and corner glyphs and recolours just the two cells where a resize
    // can start.
    b.MoveChar(w - 2, 0, iconAttr, 2);
  }
  WriteBuf(0, size.y - 1, w, 1, b);
}

// Follows the mouse until the tracking loop ends; the last position decides, so sliding off the
// icon cancels and sliding back restores the press.
bool TFrame::TrackIcon(TEvent& event, int from, int to) {
  auto onIcon = [&](TPoint global) {
    const TPoint p = MakeLocal(global);
    return p.y == 0 && p.x >= from && p.x <= to;
  };
  bool inside = onIcon(event.mouse.where);
  while (MouseEvent(event, evMouseMove)) inside = onIcon(event.mouse.where);
  if (event.what == evMouseUp) inside = onIcon(event.mouse.where);
  return inside;
}

void TFrame::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  auto* window = dynamic_cast<TWindow*>(owner);
  if (event.what != evMouseDown || window == nullptr) return;
  const TPoint p = MakeLocal(event.mouse.where);
  const bool active = window->GetState(sfActive);
  auto send = [&](std::uint16_t command) {
    TEvent e;
    e.what = evCommand;
    e.message.command = command;
    e.message.infoPtr = window;
    PutEvent(e);
  };
  if (p.y == 0) {
    if (active && (window->flags & wfClose) != 0 && p.x >= kCloseAt && p.x <= kCloseAt + 2) {
      if (TrackIcon(event, kCloseAt, kCloseAt + 2)) send(cmClose);
    } else if (active && (window->flags & wfZoom) != 0 && p.x >= size.x - 5 && p.x <= size.x - 3) {
      if (TrackIcon(event, size.x - 5, size.x - 3)) send(cmZoom);
    } else if ((window->flags & wfMove) != 0 && window->owner != nullptr) {
      window->DragView(event, static_cast<std::uint8_t>(window->dragMode | dmDragMove),
                       window->owner->GetExtent(), {}, {});
    }
  } else if ((window->flags & wfGrow) != 0 && p.y == size.y - 1 && p.x >= size.x - 2 &&
             window->owner != nullptr) {
    TPoint min;
    TPoint max;
    window->SizeLimits(min, max);
    window->DragView(event, static_cast<std::uint8_t>(window->dragMode | dmDragGrow),
                     window->owner->GetExtent(), min, max);
  }
  // Reached for every press on a window's frame, even one that did nothing, so it goes no further.
  ClearEvent(event);
}

}  // namespace tv
