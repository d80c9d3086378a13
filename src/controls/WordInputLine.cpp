/*
 * Keeps a 16-bit unsigned value as decimal text. A reading stays a signed 32-bit number until
 * GetData narrows it, so InRange can refuse -1 or 70000 instead of seeing a wrapped value. Value
 * and SetValue go through GetData and SetData, and so share their narrowing and clamping.
 */
#include "controls/WordInputLine.h"

#include <cstring>
#include <string>

#include "controls/NumberText.h"

namespace controls {

TWordInputLine::TWordInputLine(const tv::TRect& bounds, int length, std::uint16_t min, std::uint16_t max,
                               std::uint16_t flags)
    : TNumericInputLine(bounds, length, flags), Min(min), Max(max) {}

std::size_t TWordInputLine::DataSize() { return sizeof(std::uint16_t); }

void TWordInputLine::GetData(void* rec) {
  const std::int32_t reading = ReadNumber(data).value_or(0);
  // Large readings stop at the top, so 70000 gives 65535; negative ones keep their low 16 bits, so
  // -2 gives 65534.
  const auto value = reading > 0xFFFF ? std::uint16_t{0xFFFF} : static_cast<std::uint16_t>(reading & 0xFFFF);
  std::memcpy(rec, &value, sizeof value);
}

void TWordInputLine::SetData(const void* rec) {
  std::uint16_t value = 0;
  // Copies bytes, so rec needs no particular alignment.
  std::memcpy(&value, rec, sizeof value);
  if (value > Max)
    value = Max;
  else if (value < Min)
    value = Min;
  // Shows decimal even under nfHexDisplay.
  SetText(std::to_string(value));
}

std::uint16_t TWordInputLine::Value() {
  std::uint16_t value = 0;
  GetData(&value);
  return value;
}

void TWordInputLine::SetValue(std::uint16_t value) { SetData(&value); }

// The signed reading against the bounds, so negative readings and readings
// above 65535 are out of range.
bool TWordInputLine::InRange(std::int32_t reading) const { return reading >= Min && reading <= Max; }

// No value of this type is negative, so a minus is refused at every cursor position.
bool TWordInputLine::MinusAllowed() const { return false; }

std::string TWordInputLine::MinText() const { return std::to_string(Min); }

std::string TWordInputLine::MaxText() const { return std::to_string(Max); }

void TWordInputLine::RangeError() { ShowRangeMessage(MinText(), MaxText(), "."); }

}  // namespace controls
