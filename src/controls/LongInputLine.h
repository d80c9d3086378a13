#pragma once
// TLongInputLine: an input line for a 32-bit signed number between Min and
// Max. It drops characters a number cannot hold, refuses Tab and Shift+Tab
// and any closing command but Cancel while its text is out of range, and
// shows its range on a right click. Its data record is the 4-byte value.
#include <cstdint>

#include "controls/NumericField.h"
#include "platform/views/InputLine.h"

namespace controls {

class TLongInputLine : public tv::TInputLine {
 public:
  TLongInputLine(const tv::TRect& bounds, int length, std::int32_t min, std::int32_t max, std::uint16_t flags);

  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;
  void HandleEvent(tv::TEvent& event) override;
  bool Valid(std::uint16_t command) override;

  virtual bool ValueInRange();
  virtual void RangeError();

  // The value as GetData gives it, and SetData with a value.
  std::int32_t Value();
  void SetValue(std::int32_t value);

  std::uint16_t Flags;
  std::int32_t Min;
  std::int32_t Max;
};

}  // namespace controls
