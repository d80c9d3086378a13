#pragma once
// TStatusButtons: "Dead", "Reserve", "Deployed", "Broken". Choosing Reserve
// or Deployed puts the unit back in shape at once (full morale, no wounds,
// no dead, not moved); the other two are stored at the next commit.
#include "controls/NotifyRadioButtons.h"

namespace editor {

class TStatusButtons : public controls::TNotifyRadioButtons {
 public:
  using controls::TNotifyRadioButtons::TNotifyRadioButtons;

  void Changed(int item) override;
};

}  // namespace editor
