#include "controls/WordInputLine.h"

#include <cstring>
#include <string>

#include "controls/NumberText.h"
#include "platform/screen/KeyCodes.h"

namespace controls {

TWordInputLine::TWordInputLine(const tv::TRect& bounds, int length, std::uint16_t min, std::uint16_t max,
                               std::uint16_t flags)
    : tv::TInputLine(bounds, length),
      Flags((flags & nfHexDisplay) != 0 ? static_cast<std::uint16_t>(flags | nfHexInput) : flags),
      Min(min),
      Max(max) {
  if ((Flags & nfBlankIsZero) != 0) data = "0";
}

std::size_t TWordInputLine::DataSize() { return sizeof(std::uint16_t); }

void TWordInputLine::GetData(void* rec) {
  const std::int32_t reading = ReadNumber(data).value_or(0);
  const auto value = reading > 0xFFFF ? std::uint16_t{0xFFFF} : static_cast<std::uint16_t>(reading & 0xFFFF);
  std::memcpy(rec, &value, sizeof value);
}

void TWordInputLine::SetData(const void* rec) {
  std::uint16_t value = 0;
  std::memcpy(&value, rec, sizeof value);
  if (value > Max)
    value = Max;
  else if (value < Min)
    value = Min;
  SetText(std::to_string(value));
}

std::uint16_t TWordInputLine::Value() {
  std::uint16_t value = 0;
  GetData(&value);
  return value;
}

void TWordInputLine::SetValue(std::uint16_t value) { SetData(&value); }

void TWordInputLine::HandleEvent(tv::TEvent& event) {
  const bool rightClick = IsRightClick(event);
  if (event.what == tv::evKeyDown) {
    const std::uint16_t key = event.keyDown.keyCode;
    if ((key == screen::kbTab || key == screen::kbShiftTab) && !ValueInRange()) {
      RangeError();
      SelectAll(true);
      ClearEvent(event);
    }
    FilterNumberKey(*this, event, Flags, false);
  }
  tv::TInputLine::HandleEvent(event);
  if (rightClick) ShowRangeHint(std::to_string(Min), std::to_string(Max));
}

bool TWordInputLine::Valid(std::uint16_t command) {
  bool ok = tv::TInputLine::Valid(command);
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

bool TWordInputLine::ValueInRange() {
  if (data.empty() && (Flags & nfBlankIsZero) != 0) data = "0";
  const auto value = ReadNumber(data);
  return value && *value >= Min && *value <= Max;
}

void TWordInputLine::RangeError() { ShowRangeMessage(*this, std::to_string(Min), std::to_string(Max), "."); }

}  // namespace controls
