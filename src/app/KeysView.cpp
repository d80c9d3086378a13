/*
 * Draws the rows of the keys list and scrolls through them. The scroll bar holds the only copy of
 * the position: keys and the wheel set its value, and the view redraws when the bar broadcasts a
 * change. The view keeps a plain pointer to the bar, which must stay alive as long as the view
 * uses it.
 */
#include "app/KeysView.h"

#include <algorithm>
#include <utility>

#include "platform/screen/KeyCodes.h"
#include "platform/views/ScrollBar.h"

namespace app {

namespace {

// Entries of the view's palette: the dialog's static text, highlighted
// label and label shortcut.
constexpr std::uint16_t kTextColor = 1;
constexpr std::uint16_t kHeadingColor = 2;
constexpr std::uint16_t kKeysColor = 3;

constexpr int kWheelRows = 3;

}  // namespace

TKeysView::TKeysView(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, std::vector<TKeyLine> lines)
    : tv::TView(bounds), vScrollBar_(vScrollBar), lines_(std::move(lines)) {
  options |= tv::ofSelectable;
  // Asks for the two event classes that HandleEvent needs besides the usual ones: the bar's
  // broadcasts and the wheel.
  eventMask |= tv::evBroadcast | tv::evMouseWheel;
  growMode = tv::gfGrowHiX | tv::gfGrowHiY;
  const int rows = static_cast<int>(lines_.size());
  // With 30 rows in a view 18 high, the top row runs from 0 to 12 and a page is 17, so one row
  // stays in sight across a page step.
  vScrollBar_->SetParams(0, 0, std::max(0, rows - size.y), std::max(1, size.y - 1), 1);
  // A list that fits needs no bar.
  if (rows <= size.y) vScrollBar_->Hide();
}

const tv::TPalette& TKeysView::GetPalette() const {
  // The colour constants count from 1 in this list: kHeadingColor, 2, picks entry 8.
  static const tv::TPalette palette = tv::MakePalette({6, 8, 9});
  return palette;
}

int TKeysView::Top() const { return vScrollBar_->value; }

void TKeysView::ScrollTo(int top) { vScrollBar_->SetValue(top); }

void TKeysView::Draw() {
  const auto text = static_cast<std::uint8_t>(GetColor(kTextColor));
  const auto heading = static_cast<std::uint8_t>(GetColor(kHeadingColor));
  const auto keys = static_cast<std::uint8_t>(GetColor(kKeysColor));
  for (int y = 0; y < size.y; ++y) {
    tv::TDrawBuffer b;
    b.MoveChar(0, ' ', text, size.x);
    const auto i = static_cast<std::size_t>(Top() + y);
    // Rows below the end of a short list keep the blanks already in the buffer.
    if (i < lines_.size()) {
      const TKeyLine& line = lines_[i];
      // A heading has no keys; a continued description starts with blanks.
      const bool isHeading = line.keys.empty() && !line.what.empty() && line.what.front() != ' ';
      if (isHeading) {
        b.MoveStr(1, line.what, heading);
      } else {
        b.MoveStr(1, line.keys, keys);
        // Keys start at column 1, so two blank columns remain after a key text of full width.
        b.MoveStr(kKeysWidth + 3, line.what, text);
      }
    }
    WriteLine(0, y, size.x, 1, b);
  }
}

void TKeysView::HandleEvent(tv::TEvent& event) {
  tv::TView::HandleEvent(event);
  const int page = std::max(1, size.y - 1);
  switch (event.what) {
    case tv::evKeyDown: {
      // The new top may leave the range, as -1 does after Up on the first row; the limits are left
      // to the bar's SetValue.
      int top = Top();
      switch (event.keyDown.keyCode) {
        case screen::kbUp: --top; break;
        case screen::kbDown: ++top; break;
        case screen::kbPgUp: top -= page; break;
        case screen::kbPgDn: top += page; break;
        case screen::kbHome: top = 0; break;
        case screen::kbEnd: top = vScrollBar_->maxVal; break;
        // Other keys stay uncleared, so that Esc, for one, remains available to the rest of the
        // dialog.
        default: return;
      }
      ScrollTo(top);
      ClearEvent(event);
      break;
    }
    case tv::evMouseWheel:
      ScrollTo(Top() + event.mouse.wheel * kWheelRows);
      ClearEvent(event);
      break;
    case tv::evBroadcast:
      // The pointer test ignores broadcasts from other scroll bars.
      if (event.message.command == tv::cmScrollBarChanged && event.message.infoPtr == vScrollBar_) DrawView();
      break;
    default:
      break;
  }
}

}  // namespace app
