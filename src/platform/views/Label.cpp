#include "platform/views/Label.h"

#include "platform/views/Group.h"
#include "platform/views/HotKey.h"

namespace tv {

TLabel::TLabel(const TRect& bounds, std::string_view text, TView* aLink)
    : TStaticText(bounds, text), link(aLink) {
  options |= ofPreProcess | ofPostProcess;
  eventMask |= evBroadcast;
}

void TLabel::Draw() {
  // Normal text and hot key from entries 1 and 3, highlighted from 2 and 4.
  const std::uint16_t color = GetColor(light_ ? 0x0402 : 0x0301);
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(color), size.x);
  b.MoveCStr(1, text_, color);
  WriteLine(0, 0, size.x, 1, b);
}

const TPalette& TLabel::GetPalette() const {
  static const TPalette palette = MakePalette({7, 8, 9, 9});
  return palette;
}

void TLabel::FocusLink(TEvent& event) {
  // Select rather than Focus: moving with a label does not validate the view
  // being left, as with a click; the dialog validates when it closes.
  if (link != nullptr && (link->options & ofSelectable) != 0 && !link->GetState(sfDisabled))
    link->Select();
  ClearEvent(event);
}

void TLabel::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  if (event.what == evMouseDown) {
    FocusLink(event);
  } else if (event.what == evKeyDown) {
    const bool post = owner != nullptr && owner->phase == Phase::PostProcess;
    if (IsHotKeyPress(event.keyDown.keyCode, HotKey(text_), post)) FocusLink(event);
  } else if (event.what == evBroadcast && link != nullptr &&
             (event.message.command == cmReceivedFocus ||
              event.message.command == cmReleasedFocus)) {
    const bool light = link->GetState(sfFocused);
    if (light != light_) {
      light_ = light;
      DrawView();
    }
  }
}

}  // namespace tv
