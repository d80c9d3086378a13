#pragma once
// TWordInputLine: a numeric input line for a 16-bit unsigned number between
// Min and Max. Its data record is the 2-byte value; a text above 65535 gives
// 65535. Values show in decimal; the range message ends with ".".
#include <cstdint>

#include "controls/BoundedInputLine.h"

namespace controls {

struct TWordTraits {
  using Number = std::uint16_t;
  static constexpr bool kHex = false;
  static constexpr const char* kRangeEnding = ".";
  static Number FromReading(std::int32_t reading) {
    return reading > 0xFFFF ? Number{0xFFFF} : static_cast<Number>(reading & 0xFFFF);
  }
};

class TWordInputLine : public TBoundedInputLine<TWordTraits> {
 public:
  using TBoundedInputLine::TBoundedInputLine;
};

}  // namespace controls
