#pragma once
// TSideButtons: "Plyr 1" / "Plyr 2". Switching the side lists the other
// player's roster at the unit that was focused when that side was left.
#include "controls/NotifyRadioButtons.h"

namespace editor {

class TSideButtons : public controls::TNotifyRadioButtons {
 public:
  using controls::TNotifyRadioButtons::TNotifyRadioButtons;

  void Changed(int item) override;
};

}  // namespace editor
