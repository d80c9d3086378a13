#pragma once
// TBoundedInputLine<Traits>: a numeric input line for a value of
// Traits::Number between Min and Max; its data record is the value itself.
// The traits give what differs between the number types:
//   kHex          values given to the field show in hexadecimal under
//                 nfHexDisplay, and the range message adds the bounds'
//                 hexadecimal form under nfHexInput;
//   kRangeEnding  what ends the range message;
//   FromReading   the value of a reading the type cannot hold.
// A "-" may be typed, at the start only, when Number is signed and Min is
// below zero. SetData clamps to the bounds and redraws.
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "controls/NumberSyntax.h"
#include "controls/NumericInputLine.h"

namespace controls {

template <typename Traits>
class TBoundedInputLine : public TNumericInputLine {
 public:
  using Number = typename Traits::Number;

  TBoundedInputLine(const tv::TRect& bounds, int length, Number min, Number max, std::uint16_t flags)
      : TNumericInputLine(bounds, length, flags), Min(min), Max(max) {}

  std::size_t DataSize() override { return sizeof(Number); }

  void GetData(void* rec) override {
    const Number value = Traits::FromReading(ReadNumber(data).value_or(0));
    std::memcpy(rec, &value, sizeof value);
  }

  void SetData(const void* rec) override {
    Number value{};
    std::memcpy(&value, rec, sizeof value);
    if (value > Max)
      value = Max;
    else if (value < Min)
      value = Min;
    SetText(Traits::kHex && (Flags & nfHexDisplay) != 0 ? HexText(value) : std::to_string(value));
  }

  void RangeError() override {
    std::string minText = MinText();
    std::string maxText = MaxText();
    if (Traits::kHex && (Flags & nfHexInput) != 0) {
      minText += "(" + HexText(Min) + ")";
      maxText += "(" + HexText(Max) + ")";
    }
    ShowRangeMessage(minText, maxText, Traits::kRangeEnding);
  }

  // The value as GetData gives it, and SetData with a value.
  Number Value() {
    Number value{};
    GetData(&value);
    return value;
  }
  void SetValue(Number value) { SetData(&value); }

  Number Min;
  Number Max;

 protected:
  // The signed reading against the bounds, so a reading the type cannot
  // hold is out of range.
  bool InRange(std::int32_t reading) const override { return reading >= Min && reading <= Max; }

  bool MinusAllowed() const override {
    if constexpr (std::is_signed_v<Number>)
      return Min < 0 && curPos == 0;
    else
      return false;
  }

  std::string MinText() const override { return std::to_string(Min); }
  std::string MaxText() const override { return std::to_string(Max); }
};

}  // namespace controls
