#pragma once
// TLongInputLine: a numeric input line for a 32-bit signed number between Min
// and Max. Its data record is the 4-byte value. It may show values in
// hexadecimal (nfHexDisplay) and names the bounds in both forms when
// hexadecimal input is allowed.
#include <cstdint>

#include "controls/BoundedInputLine.h"

namespace controls {

struct TLongTraits {
  using Number = std::int32_t;
  static constexpr bool kHex = true;
  static constexpr const char* kRangeEnding = "";
  static Number FromReading(std::int32_t reading) { return reading; }
};

class TLongInputLine : public TBoundedInputLine<TLongTraits> {
 public:
  using TBoundedInputLine::TBoundedInputLine;
};

}  // namespace controls
