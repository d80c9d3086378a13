#pragma once
// TMovedCheckBox: the one "moved" box; toggling it writes all three moved
// bytes of the current unit at once.
#include "platform/views/CheckBoxes.h"

namespace editor {

class TMovedCheckBox : public tv::TCheckBoxes {
 public:
  using tv::TCheckBoxes::TCheckBoxes;

  void Press(int item) override;
};

}  // namespace editor
