#pragma once
// TNotifyRadioButtons: radio buttons that call Changed after every press of
// an item (mouse, Space, hot key) and every move of the selection with a
// cursor key, also when the item was already on.
#include "platform/views/RadioButtons.h"

namespace controls {

class TNotifyRadioButtons : public tv::TRadioButtons {
 public:
  using tv::TRadioButtons::TRadioButtons;

  void Press(int item) override;
  void MovedTo(int item) override;
  virtual void Changed(int item) = 0;
};

}  // namespace controls
