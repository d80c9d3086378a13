#pragma once
// What the two numeric input lines share: their option bits, the filter for
// typed characters, the label text that names a field in its range message,
// and the two message boxes.
#include <cstdint>
#include <string>

#include "platform/views/Event.h"
#include "platform/views/InputLine.h"

namespace controls {

enum : std::uint16_t {
  nfHexInput = 1,     // "$" may be typed, then the digits A to F
  nfBlankIsZero = 2,  // starts as "0"; an empty text counts as "0"
  nfHexDisplay = 4,   // values given to the field are shown in hexadecimal
};

// Upper-cases a typed letter and consumes every character a number cannot
// hold at this point: digits and control characters 1..27 pass, "-" only when
// minusAllowed, "$" only with nfHexInput, "A".."F" only after a "$". Keys
// without a character pass unchanged.
void FilterNumberKey(tv::TInputLine& line, tv::TEvent& event, std::uint16_t flags, bool minusAllowed);

// True for a press of the right mouse button alone.
bool IsRightClick(const tv::TEvent& event);

// The text of the first label among field's siblings that links to it,
// without "~" and in double quotes; empty when there is none.
std::string LinkedLabelText(const tv::TView& field);

// The error box: the label line, then "Value not within range " minText
// " to " maxText and the ending.
void ShowRangeMessage(const tv::TView& field, const std::string& minText, const std::string& maxText,
                      const char* ending);

// The information box "Enter <min> - <max>."
void ShowRangeHint(const std::string& minText, const std::string& maxText);

}  // namespace controls
