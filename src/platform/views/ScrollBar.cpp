/*
 * Turns a value in a range into a thumb cell, and mouse input back into a value. Arrow and page
 * presses, wheel turns and thumb drags all end in SetParams, which stores the value, asks for a
 * repaint and tells the owner. Draw and PartAt both take the thumb's cell from ThumbPos, so what
 * is seen is what is hit; during a drag dragPos_ replaces the drawn cell, and value waits for the
 * release.
 */
#include "platform/views/ScrollBar.h"

#include <algorithm>

#include "platform/views/Group.h"

namespace tv {

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
  eventMask |= evMouseWheel;
  if (IsVertical()) {
    growMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
    chars_ = {0x1E, 0x1F, 0xB1, 0xFE, 0xB2};
  } else {
    growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    chars_ = {0x11, 0x10, 0xB1, 0xFE, 0xB2};
  }
}

const TPalette& TScrollBar::GetPalette() const {
  // page area, arrows, thumb.
  static const TPalette palette = MakePalette({4, 5, 5});
  return palette;
}

// Two arrows and one thumb place need three cells; the floor keeps Length() - 3 from going
// negative in a smaller view.
int TScrollBar::Length() const { return std::max(3, IsVertical() ? size.y : size.x); }

int TScrollBar::ThumbPos() const {
  const int range = maxVal - minVal;
  if (range == 0) return 1;
  const long long cells = Length() - 3;
  // Rounds to the nearest cell. With 10 cells, range 0 to 100 and value 50 this is (50 * 7 + 50) /
  // 100 + 1 = 5; the maximum gives 8, the cell before the arrow.
  return static_cast<int>(((static_cast<long long>(value - minVal) * cells) + range / 2) / range) + 1;
}

void TScrollBar::Draw() {
  const int s = Length() - 1;
  const int pos = dragPos_ != 0 ? dragPos_ : ThumbPos();
  const std::uint8_t page = static_cast<std::uint8_t>(GetColor(1));
  const std::uint8_t arrows = static_cast<std::uint8_t>(GetColor(2));
  TDrawBuffer b;
  b.MoveChar(0, chars_[0], arrows, 1);
  if (maxVal == minVal) {
    b.MoveChar(1, chars_[4], page, s - 1);
  } else {
    b.MoveChar(1, chars_[2], page, s - 1);
    b.MoveChar(pos, chars_[3], static_cast<std::uint8_t>(GetColor(3)), 1);
  }
  b.MoveChar(s, chars_[1], arrows, 1);
  // A vertical bar is one column: its cells go down the rows in order.
  WriteBuf(0, 0, size.x, size.y, b);
}

TScrollBar::Part TScrollBar::PartAt(TPoint local) const {
  if (!GetExtent().Contains(local)) return Part::None;
  const int mark = IsVertical() ? local.y : local.x;
  const int pos = ThumbPos();
  // An empty range has no thumb to grab: the cells between the arrows count as page area, where a
  // step is clamped back to the same value.
  if (mark == pos && maxVal != minVal) return Part::Thumb;
  if (mark < 1) return Part::BackArrow;
  if (mark < pos) return Part::PageBack;
  if (mark < Length() - 1) return Part::PageForward;
  return Part::ForwardArrow;
}

int TScrollBar::StepOf(Part part) const {
  switch (part) {
    case Part::BackArrow: return -arStep;
    case Part::ForwardArrow: return arStep;
    case Part::PageBack: return -pgStep;
    case Part::PageForward: return pgStep;
    default: return 0;
  }
}

void TScrollBar::DragThumb(TEvent& event) {
  // The thumb follows the mouse while it stays near the bar; letting go
  // outside that area leaves the value as it was.
  TRect near = GetExtent();
  near.Grow(1, 1);
  const int s = Length() - 1;
  bool tracking = true;
  int p = ThumbPos();
  do {
    const TPoint mouse = MakeLocal(event.mouse.where);
    tracking = near.Contains(mouse);
    const int i = tracking ? std::clamp(IsVertical() ? mouse.y : mouse.x, 1, s - 1) : ThumbPos();
    if (i != p) {
      p = i;
      dragPos_ = p;
      DrawView();
    }
  } while (MouseEvent(event, evMouseMove));
  dragPos_ = 0;
  // A bar of three cells has one thumb place; cells would be 0 and the division below would fail.
  if (tracking && s > 2) {
    const int cells = s - 2;
    SetValue(((p - 1) * (maxVal - minVal) + cells / 2) / cells + minVal);
  }
  DrawView();
}

void TScrollBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseDown) {
    Message(owner, evBroadcast, cmScrollBarClicked, this);
    const Part clicked = PartAt(MakeLocal(event.mouse.where));
    if (clicked == Part::Thumb) {
      DragThumb(event);
    } else if (clicked != Part::None) {
      do {
        // Tested again on each repeat: once the thumb has moved under the mouse, or the mouse has
        // left the pressed part, the value stands still.
        if (PartAt(MakeLocal(event.mouse.where)) == clicked) SetValue(value + StepOf(clicked));
      } while (MouseEvent(event, evMouseAuto));
    }
    ClearEvent(event);
  } else if (event.what == evMouseWheel) {
    SetValue(value + event.mouse.wheel * 3 * arStep);
    ClearEvent(event);
  }
}

void TScrollBar::SetParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep) {
  // Must come before the clamp, since std::clamp needs its low bound not above its high one.
  if (aMax < aMin) aMax = aMin;
  aValue = std::clamp(aValue, aMin, aMax);
  const int old = value;
  // A handler of the broadcast that sets the same value again ends here, so the two do not call
  // each other forever.
  if (old != aValue || minVal != aMin || maxVal != aMax) {
    value = aValue;
    minVal = aMin;
    maxVal = aMax;
    DrawView();
    if (old != aValue) Message(owner, evBroadcast, cmScrollBarChanged, this);
  }
  pgStep = aPgStep;
  arStep = aArStep;
}

void TScrollBar::SetValue(int aValue) { SetParams(aValue, minVal, maxVal, pgStep, arStep); }

void TScrollBar::SetRange(int aMin, int aMax) { SetParams(value, aMin, aMax, pgStep, arStep); }

void TScrollBar::SetStep(int aPgStep, int aArStep) { SetParams(value, minVal, maxVal, aPgStep, aArStep); }

}  // namespace tv
