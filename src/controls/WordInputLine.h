#pragma once
// TWordInputLine: an input line for a 16-bit unsigned number between Min and
// Max, with the checks of TLongInputLine. Its data record is the 2-byte
// value; a text above 65535 gives 65535.
#include <cstdint>

#include "controls/NumericField.h"
#include "platform/views/InputLine.h"

namespace controls {

class TWordInputLine : public tv::TInputLine {
 public:
  TWordInputLine(const tv::TRect& bounds, int length, std::uint16_t min, std::uint16_t max, std::uint16_t flags);

  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;
  void HandleEvent(tv::TEvent& event) override;
  bool Valid(std::uint16_t command) override;

  virtual bool ValueInRange();
  virtual void RangeError();

  // The value as GetData gives it, and SetData with a value.
  std::uint16_t Value();
  void SetValue(std::uint16_t value);

  std::uint16_t Flags;
  std::uint16_t Min;
  std::uint16_t Max;
};

}  // namespace controls
