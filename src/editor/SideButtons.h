#pragma once
// TSideButtons: "Plyr 1" / "Plyr 2". Switching the side lists the other
// player's roster at the unit that was focused when that side was left.
#include "editor/NotifyRadioButtons.h"

namespace editor {

class TSideButtons : public TNotifyRadioButtons {
 public:
  using TNotifyRadioButtons::TNotifyRadioButtons;

  void Changed(int item) override;
};

}  // namespace editor
