#pragma once
// TNumericInputLine: what the two numeric input lines share. It drops typed
// characters a number cannot hold, refuses Tab and Shift+Tab and every closing
// command but Cancel while the text is not a number within range (naming the
// field by its label), and shows the accepted range on a right click. The
// derived classes give the width of the value and its bounds.
#include <cstdint>
#include <string>

#include "platform/views/InputLine.h"

namespace tv {
class TGroup;
}

namespace controls {

enum : std::uint16_t {
  nfHexInput = 1,     // "$" may be typed, then the digits A to F
  nfBlankIsZero = 2,  // starts as "0"; an empty text counts as "0"
  nfHexDisplay = 4,   // values given to the field are shown in hexadecimal
};

class TNumericInputLine : public tv::TInputLine {
 public:
  void HandleEvent(tv::TEvent& event) override;
  bool Valid(std::uint16_t command) override;

  // True when the text reads as a number within the bounds; an empty text
  // becomes "0" first when nfBlankIsZero is set.
  virtual bool ValueInRange();
  // Shows the range message in an error box.
  virtual void RangeError() = 0;

  std::uint16_t Flags;

 protected:
  // nfHexDisplay implies nfHexInput; nfBlankIsZero starts the text as "0".
  TNumericInputLine(const tv::TRect& bounds, int length, std::uint16_t flags);

  virtual bool InRange(std::int32_t reading) const = 0;
  // Whether "-" may be typed where the cursor stands.
  virtual bool MinusAllowed() const = 0;
  // The bounds in decimal, as the right-click hint shows them.
  virtual std::string MinText() const = 0;
  virtual std::string MaxText() const = 0;

  // The label line, then "Value not within range " minText " to " maxText
  // and ending.
  void ShowRangeMessage(const std::string& minText, const std::string& maxText, const char* ending) const;

 private:
  void FilterKey(tv::TEvent& event);
  std::string LinkedLabelText() const;
};

// True when every numeric input line among group's subviews reads a number
// within its bounds; nothing is shown.
bool AllValuesInRange(const tv::TGroup& group);

}  // namespace controls
