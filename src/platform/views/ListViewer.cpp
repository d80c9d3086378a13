/*
 * Shows numbered items in one or more columns and keeps one of them focused. Items run down each
 * column and then on to the next, starting at topItem. Keys, wheel and vertical scroll bar pass
 * through FocusItemNum, which clamps the index; FocusItem then scrolls it into view, moves the bar
 * and redraws. Derived classes supply the text through GetText and call SetRange when the number
 * of items changes. The horizontal bar only shifts the text sideways.
 */
#include "platform/views/ListViewer.h"

#include <algorithm>

#include "platform/screen/KeyCodes.h"
#include "platform/views/Group.h"
#include "platform/views/ScrollBar.h"

namespace tv {
namespace {

constexpr std::uint8_t kDivider = 0xB3;
constexpr int kWheelRows = 3;

}  // namespace

TListViewer::TListViewer(const TRect& bounds, int aNumCols, TScrollBar* aHScrollBar,
                         TScrollBar* aVScrollBar)
    : TView(bounds), numCols(std::max(1, aNumCols)), hScrollBar(aHScrollBar), vScrollBar(aVScrollBar) {
  options |= ofFirstClick | ofSelectable;
  eventMask |= evBroadcast | evMouseWheel;
  SetSteps();
}

const TPalette& TListViewer::GetPalette() const {
  static const TPalette palette = MakePalette({26, 26, 27, 28, 29});
  return palette;
}

std::string TListViewer::GetText(int, int) { return {}; }

bool TListViewer::IsSelected(int item) { return item == focused; }

std::uint8_t TListViewer::ItemColor(int, std::uint8_t index) { return index; }

void TListViewer::Draw() {
  const bool focusedView = GetState(sfFocused);
  const int indent = hScrollBar != nullptr ? hScrollBar->value : 0;
  const int colWidth = ColWidth();
  const std::uint8_t divider = static_cast<std::uint8_t>(GetColor(5));
  TDrawBuffer b;
  for (int i = 0; i < size.y; ++i) {
    for (int j = 0; j < numCols; ++j) {
      // With 10 rows and topItem 0, row 3 of column 1 shows item 13; ItemAt does the reverse.
      const int item = j * size.y + i + topItem;
      const int col = j * colWidth;
      std::uint8_t index = focusedView ? 1 : 2;
      // Cells past the last item are still painted, but blank, so nothing old stays on the screen.
      if (item < range) {
        if (focusedView && item == focused) {
          index = 3;
          SetCursor(col + 1, i);
        } else if (IsSelected(item)) {
          index = 4;
        }
        index = ItemColor(item, index);
      }
      const std::uint8_t color = static_cast<std::uint8_t>(GetColor(index));
      b.MoveChar(col, ' ', color, colWidth);
      if (item < range) {
        // Asks for indent extra characters, since that many are cut off at the front.
        const std::string text = GetText(item, colWidth + indent);
        // Text scrolled out completely is skipped; substr would throw for a start beyond its end.
        if (static_cast<int>(text.size()) > indent)
          b.MoveStr(col + 1, std::string_view(text).substr(static_cast<std::size_t>(indent),
                                                           static_cast<std::size_t>(colWidth - 2)),
                    color);
      }
      b.MoveChar(col + colWidth - 1, kDivider, divider, 1);
    }
    WriteLine(0, i, size.x, 1, b);
  }
}

void TListViewer::FocusItem(int item) {
  // Set before the scroll bar moves, so that a cmScrollBarChanged from it finds its value equal to
  // focused and does not focus the item again. The index is not checked here; callers keep it
  // within the list.
  focused = item;
  ScrollTo(item);
  if (vScrollBar != nullptr) vScrollBar->SetValue(item);
  DrawView();
}

void TListViewer::ScrollTo(int item) {
  if (size.y <= 0) {
    // No rows to show (a screen too small): nothing to scroll.
  } else if (item < topItem) {
    // Several columns scroll by whole columns, so topItem stays a multiple of the row count. With
    // two columns of 5 rows, item 12 gives topItem 5 and shows items 5 to 14; one column of 5 rows
    // scrolls just far enough, to 8 for the same item.
    topItem = numCols == 1 ? item : item - item % size.y;
  } else if (item >= topItem + size.y * numCols) {
    topItem = numCols == 1 ? item - size.y + 1 : item - item % size.y - size.y * (numCols - 1);
  }
  topItem = std::max(0, topItem);
}

void TListViewer::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  // The steps depend on the new size, so they follow the base class call that sets it.
  SetSteps();
  // Rows gained at the end of the list show the items before the first one
  // shown; columns start again from the first item. The focused item stays
  // in view, without being focused anew.
  topItem = numCols == 1 ? std::min(topItem, std::max(0, range - size.y)) : 0;
  ScrollTo(focused);
}

void TListViewer::SetSteps() {
  if (vScrollBar != nullptr) {
    // Paging a single column keeps one row of the old page in sight; several columns move by a
    // full page.
    const int page = numCols == 1 ? size.y - 1 : size.y * numCols;
    vScrollBar->SetStep(page, 1);
  }
  if (hScrollBar != nullptr) hScrollBar->SetStep(size.x / numCols, 1);
}

void TListViewer::FocusItemNum(int item) {
  // An empty list has no valid index, and std::clamp needs its lower bound not to exceed the
  // upper.
  if (range <= 0) return;
  FocusItem(std::clamp(item, 0, range - 1));
}

void TListViewer::SelectItem(int) { Message(owner, evBroadcast, cmListItemSelected, this); }

void TListViewer::SetRange(int aRange) {
  range = std::max(0, aRange);
  // Cutting 20 items to 5 moves a focused item 12 to 4, and topItem follows so that it does not
  // pass the focused item. An empty list leaves both at 0.
  focused = std::clamp(focused, 0, std::max(0, range - 1));
  topItem = std::clamp(topItem, 0, focused);
  if (vScrollBar != nullptr)
    vScrollBar->SetParams(focused, 0, std::max(0, range - 1), vScrollBar->pgStep, vScrollBar->arStep);
  DrawView();
}

// May return an index past the end of the list; callers compare it with range or clamp it.
int TListViewer::ItemAt(TPoint local) const {
  return local.y + size.y * (local.x / ColWidth()) + topItem;
}

void TListViewer::TrackMouse(TEvent& event) {
  if (range <= 0) return;
  // Items are clamped into the list so that FocusItem runs once per change.
  const auto clampItem = [this](int item) { return std::clamp(item, 0, range - 1); };
  int newItem = focused;
  if (MouseInView(event.mouse.where)) newItem = ItemAt(MakeLocal(event.mouse.where));
  // Taken before the clamp, to remember whether the pointer was on a real item.
  bool onItem = newItem < range;
  do {
    // Each pass focuses the item found by the pass before; the last one found is handled after the
    // loop.
    newItem = clampItem(newItem);
    if (newItem != focused) FocusItem(newItem);
    const TPoint mouse = MakeLocal(event.mouse.where);
    if (MouseInView(event.mouse.where)) {
      newItem = ItemAt(mouse);
      onItem = newItem < range;
    } else if (event.what == evMouseAuto) {
      // Held outside the list: keep scrolling towards the pointer.
      if (numCols == 1) {
        if (mouse.y < 0) newItem = focused - 1;
        else if (mouse.y >= size.y) newItem = focused + 1;
      } else if (mouse.x < 0) {
        newItem = focused - size.y;
      } else if (mouse.x >= size.x) {
        newItem = focused + size.y;
      } else if (mouse.y < 0) {
        // Above the list the focus goes to the top of its column, below it to the bottom: with 5
        // rows, item 13 goes to 10 or 14.
        newItem = focused - focused % size.y;
      } else if (mouse.y >= size.y) {
        newItem = focused - focused % size.y + size.y - 1;
      }
    }
    // A double click is acted on at once, without waiting for the release.
    if (event.mouse.doubleClick) break;
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
  newItem = clampItem(newItem);
  if (newItem != focused) FocusItem(newItem);
  // A double click below the last item focuses that item but selects nothing.
  if (event.mouse.doubleClick && onItem) SelectItem(newItem);
}

// The target may lie outside the list, as FocusItemNum clamps it. False leaves the key to other
// views, as for Left and Right in a single column.
bool TListViewer::MoveKey(std::uint16_t key, int& newItem) const {
  switch (key) {
    case screen::kbUp: newItem = focused - 1; return true;
    case screen::kbDown: newItem = focused + 1; return true;
    case screen::kbRight:
      if (numCols == 1) return false;
      newItem = focused + size.y;
      return true;
    case screen::kbLeft:
      if (numCols == 1) return false;
      newItem = focused - size.y;
      return true;
    case screen::kbPgDn: newItem = focused + size.y * numCols; return true;
    case screen::kbPgUp: newItem = focused - size.y * numCols; return true;
    // Home and End stay on the visible page; Ctrl+PgUp and Ctrl+PgDn reach the ends of the list.
    case screen::kbHome: newItem = topItem; return true;
    case screen::kbEnd: newItem = topItem + size.y * numCols - 1; return true;
    case screen::kbCtrlPgDn: newItem = range - 1; return true;
    case screen::kbCtrlPgUp: newItem = 0; return true;
    default: return false;
  }
}

void TListViewer::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (size.y <= 0) return;  // no rows: no item to point at or move to
  switch (event.what) {
    case evMouseDown:
      TrackMouse(event);
      ClearEvent(event);
      break;
    case evMouseWheel: {
      const int step = numCols == 1 ? kWheelRows : size.y;
      FocusItemNum(focused + event.mouse.wheel * step);
      ClearEvent(event);
      break;
    }
    case evKeyDown: {
      if (event.keyDown.keyCode == screen::kbSpace) {
        // False for an empty list, where focused and range are both 0; Space is used up all the
        // same.
        if (focused < range) SelectItem(focused);
        ClearEvent(event);
        break;
      }
      int newItem = focused;
      if (!MoveKey(event.keyDown.keyCode, newItem)) break;
      FocusItemNum(newItem);
      ClearEvent(event);
      break;
    }
    case evBroadcast:
      // Broadcasts are not cleared here, so other views receive them too.
      if ((options & ofSelectable) == 0) break;
      if (event.message.command == cmScrollBarClicked && event.message.infoPtr != nullptr &&
          (event.message.infoPtr == hScrollBar || event.message.infoPtr == vScrollBar)) {
        Select();
      } else if (event.message.command == cmScrollBarChanged) {
        if (vScrollBar != nullptr && event.message.infoPtr == vScrollBar) {
          // A differing value means the bar was moved from elsewhere; an equal one is the echo of
          // FocusItem.
          if (vScrollBar->value != focused) FocusItemNum(vScrollBar->value);
        } else if (hScrollBar != nullptr && event.message.infoPtr == hScrollBar) {
          DrawView();
        }
      }
      break;
    default:
      break;
  }
}

void TListViewer::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  // The colours and cursor drawn depend on sfFocused, so a change of state needs a redraw.
  if ((aState & (sfSelected | sfActive | sfFocused | sfVisible)) != 0) DrawView();
}

}  // namespace tv
