/*
 * Guards a numeric field at two points: each key is filtered before the base input line sees it,
 * and the whole value is checked when Tab or a closing command would leave the field. Both checks
 * go through ValueInRange, which parses the text and asks the derived class's InRange. A refused
 * value brings up RangeError and leaves the text selected for retyping.
 */
#include "controls/NumericInputLine.h"

#include "common/MessageBox.h"
#include "controls/NumberSyntax.h"
#include "platform/screen/KeyCodes.h"
#include "platform/system/NameCase.h"
#include "platform/views/Group.h"
#include "platform/views/Label.h"

namespace controls {

// Hexadecimal display switches on hexadecimal input too, or the filter would refuse the "$" that
// the field itself shows.
TNumericInputLine::TNumericInputLine(const tv::TRect& bounds, int length, std::uint16_t flags)
    : tv::TInputLine(bounds, length),
      Flags((flags & nfHexDisplay) != 0 ? static_cast<std::uint16_t>(flags | nfHexInput) : flags) {
  if ((Flags & nfBlankIsZero) != 0) data = "0";
}

void TNumericInputLine::HandleEvent(tv::TEvent& event) {
  // Noted before the base handler runs, because that may consume the event.
  const bool rightClick = event.what == tv::evMouseDown && event.mouse.buttons == tv::mbRight;
  if (event.what == tv::evKeyDown) {
    const std::uint16_t key = event.keyDown.keyCode;
    // Consuming the key keeps the focus here. FilterKey then finds no key event and does nothing.
    if ((key == screen::kbTab || key == screen::kbShiftTab) && !ValueInRange()) {
      RangeError();
      SelectAll(true);
      ClearEvent(event);
    }
    FilterKey(event);
  }
  tv::TInputLine::HandleEvent(event);
  if (rightClick) {
    common::MessageBox("Enter " + MinText() + " - " + MaxText() + ".",
                    std::uint16_t{common::mbInformation} | common::mbOKButton);
  }
}

bool TNumericInputLine::Valid(std::uint16_t command) {
  bool ok = tv::TInputLine::Valid(command);
  // Cancel must work with a bad value in the field, and cmValid does not ask for a range check
  // either.
  if (ok && command != tv::cmValid && command != tv::cmCancel) {
    ok = ValueInRange();
    if (!ok) {
      RangeError();
      Select();
      SelectAll(true);
    }
  }
  return ok;
}

// Shows no message and moves no focus, but a blank nfBlankIsZero field becomes "0" on the way.
bool AllValuesInRange(const tv::TGroup& group) {
  return group.FirstThat([](tv::TView* view) {
    auto* line = dynamic_cast<TNumericInputLine*>(view);
    return line != nullptr && !line->ValueInRange();
  }) == nullptr;
}

// Unreadable text counts as out of range, so callers need no separate syntax check.
bool TNumericInputLine::ValueInRange() {
  if (data.empty() && (Flags & nfBlankIsZero) != 0) data = "0";
  const auto reading = ReadNumber(data);
  return reading && InRange(*reading);
}

// Upper-cases a typed letter and consumes every character a number cannot
// hold at this point: digits and control characters 1..27 pass, "-" only
// where MinusAllowed, "$" only with nfHexInput, "A".."F" only after a "$".
// Keys without a character pass unchanged.
void TNumericInputLine::FilterKey(tv::TEvent& event) {
  if (event.what != tv::evKeyDown) return;
  std::uint8_t ch = event.keyDown.CharCode();
  if (ch == 0) return;
  const auto upper = static_cast<std::uint8_t>(sys::UpperAscii(static_cast<char>(ch)));
  if (upper != ch) {
    // Only the low character byte changes; the scan code in the high byte stays.
    ch = upper;
    event.keyDown.keyCode = static_cast<std::uint16_t>((event.keyDown.keyCode & 0xFF00) | ch);
  }
  bool accepted = (ch >= '0' && ch <= '9') || ch <= 27;
  if (ch == '-') accepted = MinusAllowed();
  if (ch == '$') accepted = (Flags & nfHexInput) != 0;
  // Looks for "$" anywhere in the text, not before the cursor: "A$1" can be typed, but ReadNumber
  // then rejects it.
  if (ch >= 'A' && ch <= 'F') accepted = data.find('$') != std::string::npos;
  if (!accepted) ClearEvent(event);
}

// The text of the first label among the field's siblings that links to it,
// without "~" and in double quotes; empty when there is none.
std::string TNumericInputLine::LinkedLabelText() const {
  if (owner == nullptr) return {};
  for (tv::TView* view : owner->Subviews()) {
    const auto* label = dynamic_cast<const tv::TLabel*>(view);
    // The link is compared with this very field, so labels of neighbouring fields are passed over.
    if (label == nullptr || label->link != this) continue;
    std::string text;
    for (char c : label->GetText())
      if (c != '~') text += c;
    return text.empty() ? std::string() : '"' + text + '"';
  }
  return {};
}

void TNumericInputLine::ShowRangeMessage(const std::string& minText, const std::string& maxText,
                                         const char* ending) const {
  common::MessageBox(LinkedLabelText() + "\r\nValue not within range " + minText + " to " + maxText + ending,
                  std::uint16_t{common::mbError} | common::mbOKButton);
}

}  // namespace controls
