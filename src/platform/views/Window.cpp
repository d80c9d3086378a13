/*
 * A framed group that looks after its own closing, zooming and Tab movement. TGroup::HandleEvent
 * sees an event first, and the window acts only on a command or key that is still set in the event
 * afterwards. The constructor and Zoom share zoomRect_, the bounds that zooming back returns to. A
 * successful Close deletes the object, so a caller must not use the window after it.
 */
#include "platform/views/Window.h"

#include <algorithm>

#include "platform/screen/KeyCodes.h"

namespace tv {

TWindow::TWindow(const TRect& bounds, std::string_view aTitle, std::int16_t aNumber)
    : TGroup(bounds), title(aTitle), number(aNumber), frame(new TFrame(GetExtent())),
      zoomRect_(bounds) {
  state_ |= sfShadow;
  options |= ofSelectable | ofTopSelect;
  Insert(frame);
}

const TPalette& TWindow::GetPalette() const {
  // Each colour scheme takes eight consecutive indexes of the owner's palette: 8-15, 16-23 or
  // 24-31. They are static because a reference is returned; an unknown palette value gets blue.
  static const TPalette blue = MakePalette({8, 9, 10, 11, 12, 13, 14, 15});
  static const TPalette cyan = MakePalette({16, 17, 18, 19, 20, 21, 22, 23});
  static const TPalette gray = MakePalette({24, 25, 26, 27, 28, 29, 30, 31});
  switch (palette) {
    case wpCyanWindow: return cyan;
    case wpGrayWindow: return gray;
    default: return blue;
  }
}

void TWindow::SetState(std::uint16_t state, bool enable) {
  TGroup::SetState(state, enable);
  // Calls itself once more; sfActive alone lacks the sfSelected bit, so the recursion stops there.
  if ((state & sfSelected) != 0) SetState(sfActive, enable);
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) {
  TView::SizeLimits(min, max);
  // Only the minimum is replaced; the maximum stays as the base set it.
  min = {16, 6};
}

void TWindow::CalcBounds(TRect& bounds, TPoint delta) {
  TView::CalcBounds(bounds, delta);
  if (owner == nullptr) return;
  // Back inside the owner as far as the window fits, its top left corner
  // (and with it the title) first.
  const TPoint limit = owner->size;
  // With end 80, the span 70-90 shifts by -10 to 60-80, and -5 to 15 shifts by 5 to 0-20. A span
  // too long to fit, 10-110, shifts by max(-30, -10) = -10, so its start lands on 0 and its far
  // end sticks out.
  auto into = [](int& a, int& b, int end) {
    const int shift = std::max(std::min(end - b, 0), -a);
    a += shift;
    b += shift;
  };
  into(bounds.a.x, bounds.b.x, limit.x);
  into(bounds.a.y, bounds.b.y, limit.y);
}

void TWindow::Close() {
  if (!Valid(cmClose)) return;
  // Must come before the delete, or the owner would keep a pointer to a destroyed view.
  if (owner != nullptr) owner->Remove(this);
  delete this;
}

void TWindow::Zoom() {
  if (owner == nullptr) return;
  // Size alone tells whether the window is zoomed; its position is not compared.
  if (size != owner->size) {
    zoomRect_ = GetBounds();
    Locate(owner->GetExtent());
  } else {
    Locate(zoomRect_);
  }
}

void TWindow::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.what == evCommand) {
    // A null infoPtr addresses whichever window receives the command; otherwise it must name this
    // one.
    const bool mine = event.message.infoPtr == nullptr || event.message.infoPtr == this;
    switch (event.message.command) {
      case cmClose:
        if ((flags & wfClose) == 0 || !mine) break;
        ClearEvent(event);
        if (GetState(sfModal))
          EndModal(cmCancel);
        else
          Close();  // deletes this window: nothing may follow
        return;
      case cmZoom:
        if ((flags & wfZoom) == 0 || !mine) break;
        ClearEvent(event);
        Zoom();
        break;
      default:
        break;
    }
  } else if (event.what == evKeyDown) {
    if (event.keyDown.keyCode == screen::kbTab) {
      FocusNext(true);
      ClearEvent(event);
    } else if (event.keyDown.keyCode == screen::kbShiftTab) {
      FocusNext(false);
      ClearEvent(event);
    }
  }
}

}  // namespace tv
