#pragma once
// TUnitNameLine: the unit's name. Every key that changes the text renames
// the unit's roster entry at once and marks the name as edited; a blank name
// is refused when the line is left with Tab or the dialog is validated.
#include "platform/views/InputLine.h"

namespace editor {

class TUnitNameLine : public tv::TInputLine {
 public:
  using tv::TInputLine::TInputLine;

  void HandleEvent(tv::TEvent& event) override;
  bool Valid(std::uint16_t command) override;
  // True when the text holds a character other than a blank or a NUL.
  bool HoldsName() const;
};

}  // namespace editor
