#pragma once
// The input line of the "Locate Equipment Table" dialog. When the dialog is
// about to close with OK it builds the table's path from the typed directory
// and refuses to close while that path does not open.
#include "platform/views/InputLine.h"

namespace app {

class TEquipPathLine : public tv::TInputLine {
 public:
  explicit TEquipPathLine(const tv::TRect& bounds);

  // Sets EquipmentPath to the path built from the text. When it does not
  // open: "Cannot open <path>.", EquipmentPath emptied, false.
  bool Valid(std::uint16_t command) override;
};

}  // namespace app
