/*
 * Gives number fields a key filter, a label lookup and range messages as free functions on a field
 * passed in. FilterNumberKey changes or clears the event in place, so it has to run before the
 * line handles that event. ShowRangeMessage takes its first line from LinkedLabelText.
 */
#include "controls/NumericField.h"

#include "app/MessageBox.h"
#include "platform/views/Group.h"
#include "platform/views/Label.h"

namespace controls {

void FilterNumberKey(tv::TInputLine& line, tv::TEvent& event, std::uint16_t flags, bool minusAllowed) {
  if (event.what != tv::evKeyDown) return;
  std::uint8_t ch = event.keyDown.CharCode();
  if (ch == 0) return;
  if (ch >= 'a' && ch <= 'z') {
    ch = static_cast<std::uint8_t>(ch - 'a' + 'A');
    // Replaces the low byte, which holds the character, and keeps the high byte of the key code.
    event.keyDown.keyCode = static_cast<std::uint16_t>((event.keyDown.keyCode & 0xFF00) | ch);
  }
  // The limit 27 lets Backspace (8), Enter (13) and Escape (27) through; a blank (32) is refused.
  bool accepted = (ch >= '0' && ch <= '9') || ch <= 27;
  if (ch == '-') accepted = minusAllowed;
  if (ch == '$') accepted = (flags & nfHexInput) != 0;
  // Looks for "$" anywhere in the text, not just before the cursor.
  if (ch >= 'A' && ch <= 'F') accepted = line.data.find('$') != std::string::npos;
  if (!accepted) line.ClearEvent(event);
}

bool IsRightClick(const tv::TEvent& event) {
  // Compares for equality, so a press with a second button held does not count.
  return event.what == tv::evMouseDown && event.mouse.buttons == tv::mbRight;
}

std::string LinkedLabelText(const tv::TView& field) {
  if (field.owner == nullptr) return {};
  for (tv::TView* view : field.owner->Subviews()) {
    const auto* label = dynamic_cast<const tv::TLabel*>(view);
    // Matches by address: the label must link to this very field.
    if (label == nullptr || label->link != &field) continue;
    std::string text;
    for (char c : label->GetText())
      if (c != '~') text += c;
    // The first linked label ends the search, even when its text is empty.
    return text.empty() ? std::string() : '"' + text + '"';
  }
  return {};
}

void ShowRangeMessage(const tv::TView& field, const std::string& minText, const std::string& maxText,
                      const char* ending) {
  app::MessageBox(LinkedLabelText(field) + "\r\nValue not within range " + minText + " to " + maxText + ending,
                  std::uint16_t{app::mbError} | app::mbOKButton);
}

void ShowRangeHint(const std::string& minText, const std::string& maxText) {
  app::MessageBox("Enter " + minText + " - " + maxText + ".", std::uint16_t{app::mbInformation} | app::mbOKButton);
}

}  // namespace controls
