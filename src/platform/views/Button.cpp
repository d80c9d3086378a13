/*
 * Draws a push button with its shadow and turns clicks, keys and broadcasts into Press, which
 * broadcasts the command to the owner or hands it to PutCommand. The default role moves by
 * broadcast: a button without bfDefault sends cmGrabDefault on gaining focus, which makes the
 * bfDefault button drop amDefault_, and cmReleaseDefault on losing it, which gives the role back.
 * cmDefault presses an enabled button that holds amDefault_.
 */
#include "platform/views/Button.h"

#include "platform/screen/KeyCodes.h"
#include "platform/views/Group.h"
#include "platform/views/HotKey.h"

namespace tv {
namespace {

constexpr std::uint8_t kShadowRight = 0xDC;  // lower half block beside the first row
constexpr std::uint8_t kShadowSide = 0xDB;   // full block beside further rows
constexpr std::uint8_t kShadowBottom = 0xDF; // upper half block under the button

}  // namespace

TButton::TButton(const TRect& bounds, std::string_view aTitle, std::uint16_t aCommand,
                 std::uint16_t aFlags)
    : TView(bounds), title(aTitle), command(aCommand), flags(aFlags),
      amDefault_((aFlags & bfDefault) != 0) {
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  eventMask |= evBroadcast;
  // Set in state_ itself, as SetState would also call DrawView while the button is still being
  // built.
  if (!CommandEnabled(command)) state_ |= sfDisabled;
}

const TPalette& TButton::GetPalette() const {
  // normal, default, selected, disabled text; three shortcut colours; shadow.
  static const TPalette palette = MakePalette({10, 11, 12, 13, 14, 14, 14, 15});
  return palette;
}

void TButton::DrawTitle(TDrawBuffer& b, int s, int i, std::uint16_t color) const {
  int l = 1;
  // Centred on the face: with size.x 12, s is 11, and a title of length 2 gives l = 4, so it
  // starts at column 5 and leaves four blanks on each side.
  if ((flags & bfLeftJust) == 0) l = std::max(1, (s - CStrLen(title) - 1) / 2);
  b.MoveCStr(i + l, title, color);
}

void TButton::Draw() {
  std::uint16_t color;
  if (GetState(sfDisabled))
    color = GetColor(0x0404);
  else if (GetState(sfFocused))
    color = GetColor(0x0703);
  else if (amDefault_)
    color = GetColor(0x0602);
  else
    color = GetColor(0x0501);
  // The low byte is the plain text's colour, the high byte the shortcut's: 0x0501 pairs palette
  // entries 1 and 5.
  const std::uint8_t body = static_cast<std::uint8_t>(color);
  const std::uint8_t shadow = static_cast<std::uint8_t>(GetColor(8));
  const int s = size.x - 1;
  const int titleRow = size.y / 2 - 1;
  TDrawBuffer b;
  // Pressed, the face moves one column right and down onto its shadow.
  for (int y = 0; y <= size.y - 2; ++y) {
    b.MoveChar(0, ' ', body, size.x);
    b.PutAttribute(0, shadow);
    int i;
    if (down_) {
      b.PutAttribute(1, shadow);
      i = 2;
    } else {
      b.PutAttribute(s, shadow);
      b.PutChar(s, y == 0 ? kShadowRight : kShadowSide);
      i = 1;
    }
    if (y == titleRow && !title.empty()) DrawTitle(b, s, i, color);
    WriteLine(0, y, size.x, 1, b);
  }
  b.MoveChar(0, ' ', shadow, 2);
  // Starts at column 2, one to the right of the raised face; 2 + (s - 1) cells make up the full
  // size.x.
  b.MoveChar(2, down_ ? ' ' : kShadowBottom, shadow, s - 1);
  WriteLine(0, size.y - 1, size.x, 1, b);
}

void TButton::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.what) {
    case evMouseDown: {
      if (GetState(sfDisabled)) {
        // A disabled button still consumes the click.
        ClearEvent(event);
        break;
      }
      // The face without its shadow column and row.
      TRect click = GetExtent();
      click.a.x++;
      click.b.x--;
      click.b.y--;
      // While the mouse button is held, down_ follows whether the pointer is on the face; a
      // release elsewhere leaves it false and presses nothing.
      do {
        const bool inside = click.Contains(MakeLocal(event.mouse.where));
        if (inside != down_) {
          down_ = inside;
          DrawView();
        }
      } while (MouseEvent(event, evMouseMove));
      if (down_) {
        down_ = false;
        DrawView();
        Press();
      }
      ClearEvent(event);
      break;
    }
    case evKeyDown: {
      if (GetState(sfDisabled)) break;
      const std::uint16_t key = event.keyDown.keyCode;
      // In the post-process phase the focused view has already had its chance at the key.
      const bool post = owner != nullptr && owner->phase == Phase::PostProcess;
      const bool focusedKey = GetState(sfFocused) && (key == screen::kbSpace || key == screen::kbEnter);
      if (IsHotKeyPress(key, HotKey(title), post) || focusedKey) {
        Press();
        ClearEvent(event);
      }
      break;
    }
    case evBroadcast:
      switch (event.message.command) {
        case cmDefault:
          if (amDefault_ && !GetState(sfDisabled)) {
            Press();
            ClearEvent(event);
          }
          break;
        case cmGrabDefault:
        case cmReleaseDefault:
          if ((flags & bfDefault) != 0) {
            amDefault_ = event.message.command == cmReleaseDefault;
            DrawView();
          }
          break;
        case cmCommandSetChanged: {
          const bool disabled = !CommandEnabled(command);
          if (disabled != GetState(sfDisabled)) {
            SetState(sfDisabled, disabled);
            DrawView();
          }
          break;
        }
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void TButton::SetState(std::uint16_t aState, bool enable) {
  // The base call comes first, because Draw picks its colours from the new state.
  TView::SetState(aState, enable);
  if ((aState & (sfSelected | sfActive | sfDisabled)) != 0) DrawView();
  if ((aState & sfFocused) != 0) MakeDefault(enable);
}

void TButton::MakeDefault(bool enable) {
  // The bfDefault button changes its role only through the broadcasts of the others.
  if ((flags & bfDefault) != 0) return;
  Message(owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  amDefault_ = enable;
  DrawView();
}

void TButton::Press() {
  if ((flags & bfBroadcast) != 0) {
    Message(owner, evBroadcast, command, this);
    return;
  }
  PutCommand(command, this);
}

}  // namespace tv
