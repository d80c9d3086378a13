#include "controls/LongInputLine.h"

#include <cstring>
#include <string>

#include "controls/NumberText.h"
#include "platform/screen/KeyCodes.h"

namespace controls {

TLongInputLine::TLongInputLine(const tv::TRect& bounds, int length, std::int32_t min, std::int32_t max,
                               std::uint16_t flags)
    : tv::TInputLine(bounds, length),
      Flags((flags & nfHexDisplay) != 0 ? static_cast<std::uint16_t>(flags | nfHexInput) : flags),
      Min(min),
      Max(max) {
  if ((Flags & nfBlankIsZero) != 0) data = "0";
}

std::size_t TLongInputLine::DataSize() { return sizeof(std::int32_t); }

void TLongInputLine::GetData(void* rec) {
  const std::int32_t value = ReadNumber(data).value_or(0);
  std::memcpy(rec, &value, sizeof value);
}

void TLongInputLine::SetData(const void* rec) {
  std::int32_t value = 0;
  std::memcpy(&value, rec, sizeof value);
  if (value > Max)
    value = Max;
  else if (value < Min)
    value = Min;
  SetText((Flags & nfHexDisplay) != 0 ? HexText(value) : std::to_string(value));
}

std::int32_t TLongInputLine::Value() {
  std::int32_t value = 0;
  GetData(&value);
  return value;
}

void TLongInputLine::SetValue(std::int32_t value) { SetData(&value); }

void TLongInputLine::HandleEvent(tv::TEvent& event) {
  const bool rightClick = IsRightClick(event);
  if (event.what == tv::evKeyDown) {
    const std::uint16_t key = event.keyDown.keyCode;
    if ((key == screen::kbTab || key == screen::kbShiftTab) && !ValueInRange()) {
      RangeError();
      SelectAll(true);
      ClearEvent(event);
    }
    FilterNumberKey(*this, event, Flags, Min < 0 && curPos == 0);
  }
  tv::TInputLine::HandleEvent(event);
  if (rightClick) ShowRangeHint(std::to_string(Min), std::to_string(Max));
}

bool TLongInputLine::Valid(std::uint16_t command) {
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

bool TLongInputLine::ValueInRange() {
  if (data.empty() && (Flags & nfBlankIsZero) != 0) data = "0";
  const auto value = ReadNumber(data);
  return value && *value >= Min && *value <= Max;
}

void TLongInputLine::RangeError() {
  std::string minText = std::to_string(Min);
  std::string maxText = std::to_string(Max);
  if ((Flags & nfHexInput) != 0) {
    minText += "(" + HexText(Min) + ")";
    maxText += "(" + HexText(Max) + ")";
  }
  ShowRangeMessage(*this, minText, maxText, "");
}

}  // namespace controls
