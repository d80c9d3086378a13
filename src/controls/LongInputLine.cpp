/*
 * Converts between a 32-bit signed value and the text held in the base class's data. SetData
 * clamps what goes in, but GetData does not clamp what comes out, so a typed value is held to the
 * bounds only by the base class's checks, which call InRange and RangeError here.
 */
#include "controls/LongInputLine.h"

#include <cstring>
#include <string>

#include "controls/NumberText.h"

namespace controls {

TLongInputLine::TLongInputLine(const tv::TRect& bounds, int length, std::int32_t min, std::int32_t max,
                               std::uint16_t flags)
    : TNumericInputLine(bounds, length, flags), Min(min), Max(max) {}

std::size_t TLongInputLine::DataSize() { return sizeof(std::int32_t); }

void TLongInputLine::GetData(void* rec) {
  // Text that is not a number gives 0, even when 0 lies outside the bounds.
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
  // Under nfHexDisplay 255 shows as "$FF" and -16 as "-$10".
  SetText((Flags & nfHexDisplay) != 0 ? HexText(value) : std::to_string(value));
}

std::int32_t TLongInputLine::Value() {
  std::int32_t value = 0;
  GetData(&value);
  return value;
}

void TLongInputLine::SetValue(std::int32_t value) { SetData(&value); }

bool TLongInputLine::InRange(std::int32_t reading) const { return reading >= Min && reading <= Max; }

// A minus is a sign only in front of the digits, hence the cursor test.
bool TLongInputLine::MinusAllowed() const { return Min < 0 && curPos == 0; }

std::string TLongInputLine::MinText() const { return std::to_string(Min); }

std::string TLongInputLine::MaxText() const { return std::to_string(Max); }

void TLongInputLine::RangeError() {
  std::string minText = MinText();
  std::string maxText = MaxText();
  // Bounds 0 and 255 become "0($0)" and "255($FF)".
  if ((Flags & nfHexInput) != 0) {
    minText += "(" + HexText(Min) + ")";
    maxText += "(" + HexText(Max) + ")";
  }
  ShowRangeMessage(minText, maxText, "");
}

}  // namespace controls
