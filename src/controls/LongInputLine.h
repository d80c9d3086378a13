#pragma once
// TLongInputLine: a numeric input line for a 32-bit signed number between Min
// and Max. Its data record is the 4-byte value.
#include <cstdint>

#include "controls/NumericInputLine.h"

namespace controls {

class TLongInputLine : public TNumericInputLine {
 public:
  TLongInputLine(const tv::TRect& bounds, int length, std::int32_t min, std::int32_t max, std::uint16_t flags);

  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;
  // The bounds, with their hexadecimal form when nfHexInput is set.
  void RangeError() override;

  // The value as GetData gives it, and SetData with a value.
  std::int32_t Value();
  void SetValue(std::int32_t value);

  std::int32_t Min;
  std::int32_t Max;

 protected:
  bool InRange(std::int32_t reading) const override;
  bool MinusAllowed() const override;
  std::string MinText() const override;
  std::string MaxText() const override;
};

}  // namespace controls
