#pragma once
// TWordInputLine: a numeric input line for a 16-bit unsigned number between
// Min and Max. Its data record is the 2-byte value; a text above 65535 gives
// 65535.
#include <cstdint>

#include "controls/NumericInputLine.h"

namespace controls {

class TWordInputLine : public TNumericInputLine {
 public:
  TWordInputLine(const tv::TRect& bounds, int length, std::uint16_t min, std::uint16_t max, std::uint16_t flags);

  std::size_t DataSize() override;
  void GetData(void* rec) override;
  // Clamps, writes the value in decimal and redraws.
  void SetData(const void* rec) override;
  // The bounds in decimal, ended by ".".
  void RangeError() override;

  // The value as GetData gives it, and SetData with a value.
  std::uint16_t Value();
  void SetValue(std::uint16_t value);

  std::uint16_t Min;
  std::uint16_t Max;

 protected:
  bool InRange(std::int32_t reading) const override;
  bool MinusAllowed() const override;
  std::string MinText() const override;
  std::string MaxText() const override;
};

}  // namespace controls
