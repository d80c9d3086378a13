/*
 * Edits one line of text in a view that scrolls sideways and keeps its first and last columns for
 * arrows. The cursor, the selection and the first shown character are indexes into one string, so
 * a change to one has to bring the others back in step. A key changes the text first; the event
 * handler then drops the selection, scrolls to the cursor and redraws. Mouse tracking redraws by
 * itself while the button is held.
 */
#include "platform/views/InputLine.h"

#include <algorithm>
#include <cstring>

#include "platform/screen/KeyCodes.h"
#include "platform/views/Program.h"

namespace tv {
namespace {

constexpr std::uint8_t kLeftArrow = 0x11;
constexpr std::uint8_t kRightArrow = 0x10;

}  // namespace

// A negative limit becomes 0, because maxLen is later cast to an unsigned size and would turn
// huge.
TInputLine::TInputLine(const TRect& bounds, int aMaxLen) : TView(bounds), maxLen(std::max(0, aMaxLen)) {
  state_ |= sfCursorVis;
  options |= ofSelectable | ofFirstClick;
}

const TPalette& TInputLine::GetPalette() const {
  // passive, active, selected text, arrows. Without colours only the cursor
  // would tell a focused line from the others (both are bold): there the
  // focused line takes a focused list entry's look (bold and underlined),
  // and its selection a highlighted label's (reverse and bold).
  static const TPalette colour = MakePalette({19, 19, 20, 21});
  static const TPalette plain = MakePalette({19, 27, 8, 21});
  return TProgram::ShowsColours() ? colour : plain;
}

// The arrow columns leave room for size.x - 2 characters. With size.x 10 and 9 characters,
// firstPos 0 gives 11 > 10 and can scroll right; firstPos 1 gives 10 and cannot.
bool TInputLine::CanScroll(int delta) const {
  if (delta < 0) return firstPos > 0;
  if (delta > 0) return Length() - firstPos + 2 > size.x;
  return false;
}

void TInputLine::Draw() {
  const bool focused = GetState(sfFocused);
  const std::uint8_t color = static_cast<std::uint8_t>(GetColor(focused ? 2 : 1));
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, size.x);
  const int visible = std::max(0, size.x - 2);
  if (firstPos < Length())
    b.MoveStr(1, std::string_view(data).substr(static_cast<std::size_t>(firstPos),
                                               static_cast<std::size_t>(visible)), color);
  // The arrows' colour only where an arrow shows.
  const auto arrows = [this] { return static_cast<std::uint8_t>(GetColor(4)); };
  if (CanScroll(1)) b.MoveChar(size.x - 1, kRightArrow, arrows(), 1);
  if (focused) {
    if (CanScroll(-1)) b.MoveChar(0, kLeftArrow, arrows(), 1);
    // Clips the selection to the shown part: with firstPos 12, visible 8 and a selection from 0 to
    // 20, l is 0 and r is 8, so columns 1 to 8 are recoloured. Character 0 keeps the text already
    // in those cells.
    const int l = std::max(0, selStart - firstPos);
    const int r = std::min(visible, selEnd - firstPos);
    if (l < r) b.MoveChar(l + 1, 0, static_cast<std::uint8_t>(GetColor(3)), r - l);
  }
  WriteLine(0, 0, size.x, size.y, b);
  SetCursor(curPos - firstPos + 1, 0);
}

int TInputLine::MouseDelta(const TEvent& event) const {
  const TPoint mouse = MakeLocal(event.mouse.where);
  if (mouse.x <= 0) return -1;
  if (mouse.x >= size.x - 1) return 1;
  return 0;
}

// Column 1 shows the character at firstPos. A point past the text gives Length(), the place after
// the last character.
int TInputLine::MousePos(const TEvent& event) const {
  const int x = std::max(1, MakeLocal(event.mouse.where).x);
  return std::clamp(x + firstPos - 1, 0, Length());
}

void TInputLine::AdjustSelectBlock() {
  selStart = std::min(curPos, anchor_);
  selEnd = std::max(curPos, anchor_);
}

// Leaves firstPos alone and does not redraw; HandleEvent does both after the key.
void TInputLine::DeleteSelect() {
  if (selStart >= selEnd) return;
  data.erase(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selEnd - selStart));
  curPos = selStart;
  selEnd = selStart;
}

void TInputLine::SelectAll(bool enable) {
  selStart = 0;
  curPos = enable ? Length() : 0;
  selEnd = curPos;
  // Leaves a column for the cursor after the text: 20 characters with size.x 10 give firstPos 12,
  // so characters 12 to 19 fill columns 1 to 8 and the cursor stands in column 9.
  firstPos = std::max(0, curPos - size.x + 2);
  DrawView();
}

void TInputLine::SetText(std::string_view text) {
  data.assign(text.substr(0, static_cast<std::size_t>(maxLen)));
  SelectAll(true);
}

// EditKey asks this about typed characters; SetText and SetData store their text without it.
bool TInputLine::AcceptChar(char) { return true; }

void TInputLine::TrackMouse(TEvent& event) {
  int delta = MouseDelta(event);
  if (CanScroll(delta)) {
    // Pressed on an end arrow: scroll while the button is held.
    do {
      if (CanScroll(delta)) {
        firstPos += delta;
        DrawView();
      }
      delta = MouseDelta(event);
    } while (MouseEvent(event, evMouseAuto));
  } else if (event.mouse.doubleClick) {
    SelectAll(true);
  } else {
    // The anchor stays where the button went down, so the selection can grow to either side of it.
    anchor_ = MousePos(event);
    do {
      if (event.what == evMouseAuto) {
        delta = MouseDelta(event);
        if (CanScroll(delta)) firstPos += delta;
      }
      curPos = MousePos(event);
      AdjustSelectBlock();
      DrawView();
    } while (MouseEvent(event, evMouseMove | evMouseAuto));
  }
}

// Applies one editing key; false when the key is not the input line's.
bool TInputLine::EditKey(const TEvent& event) {
  const std::uint16_t key = event.keyDown.keyCode;
  const std::uint8_t ch = event.keyDown.CharCode();
  switch (key) {
    case screen::kbLeft:
      if (curPos > 0) --curPos;
      return true;
    case screen::kbRight:
      if (curPos < Length()) ++curPos;
      return true;
    case screen::kbHome:
      curPos = 0;
      return true;
    case screen::kbEnd:
      curPos = Length();
      return true;
    case screen::kbBack:
      // Without a selection the character before the cursor becomes one, so DeleteSelect serves
      // both cases.
      if (selStart == selEnd && curPos > 0) {
        selStart = curPos - 1;
        selEnd = curPos;
      }
      DeleteSelect();
      return true;
    case screen::kbDel:
      if (selStart == selEnd && curPos < Length()) {
        selStart = curPos;
        selEnd = curPos + 1;
      }
      DeleteSelect();
      return true;
    case screen::kbIns:
      // The block cursor (sfCursorIns) marks overwrite mode.
      SetState(sfCursorIns, !GetState(sfCursorIns));
      return true;
    case screen::kbCtrlY:
      data.clear();
      curPos = 0;
      return true;
    default:
      break;
  }
  // Control characters and keys without a character, such as Enter or Tab, are left for other
  // views.
  if (ch < 32) return false;
  // A refused character still counts as handled, so HandleEvent clears the event.
  if (!AcceptChar(static_cast<char>(ch))) return true;
  // Overwriting removes a character before the length test, so a full line can still be overtyped.
  if (selStart < selEnd)
    DeleteSelect();
  else if (GetState(sfCursorIns) && curPos < Length())
    data.erase(static_cast<std::size_t>(curPos), 1);
  if (Length() < maxLen) {
    // A deleted selection may have started left of the view: the view
    // moves back to the cursor, so the typed character is the first shown.
    firstPos = std::min(firstPos, curPos);
    data.insert(static_cast<std::size_t>(curPos), 1, static_cast<char>(ch));
    ++curPos;
  }
  return true;
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!GetState(sfSelected)) return;
  if (event.what == evMouseDown) {
    TrackMouse(event);
    ClearEvent(event);
  } else if (event.what == evKeyDown) {
    if (!EditKey(event)) return;
    // Cursor keys drop the selection too, and after Ctrl+Y this replaces indexes into text that is
    // gone.
    selStart = selEnd = curPos;
    // Keep the cursor inside the visible part.
    firstPos = std::min(firstPos, curPos);
    firstPos = std::max(firstPos, curPos - size.x + 2);
    DrawView();
    ClearEvent(event);
  }
}

void TInputLine::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  // Becoming selected selects the whole text; losing it clears the selection and returns cursor
  // and view to the start.
  if (aState == sfSelected || (aState == sfActive && GetState(sfSelected)))
    SelectAll(enable);
  else if (aState == sfFocused)
    DrawView();
}

std::size_t TInputLine::DataSize() { return static_cast<std::size_t>(maxLen) + 1; }

void TInputLine::GetData(void* rec) {
  auto* out = static_cast<char*>(rec);
  // Zeroing the whole record first ends the text with a zero byte even at full length: maxLen 8
  // fills 9 bytes.
  std::memset(out, 0, DataSize());
  std::memcpy(out, data.data(), std::min(data.size(), static_cast<std::size_t>(maxLen)));
}

void TInputLine::SetData(const void* rec) {
  const auto* in = static_cast<const char*>(rec);
  // Stops at maxLen even without a zero byte, so the record's last byte is not read.
  std::size_t n = 0;
  while (n < static_cast<std::size_t>(maxLen) && in[n] != '\0') ++n;
  data.assign(in, n);
  SelectAll(true);
}

}  // namespace tv
