#include "app/EquipPathLine.h"

#include <string>

#include "app/ConfigFile.h"
#include "app/EquipmentLocation.h"
#include "common/AppState.h"
#include "common/MessageBox.h"
#include "platform/system/Paths.h"

namespace app {

TEquipPathLine::TEquipPathLine(const tv::TRect& bounds)
    : tv::TInputLine(bounds, static_cast<int>(sys::kMaxPath)) {}

bool TEquipPathLine::Valid(std::uint16_t command) {
  // Only closing with OK checks the path: not Cancel, nor the insertion test.
  if (command == tv::cmCancel || command == tv::cmValid) return true;
  if (EquipmentPathIn(data, &common::EquipmentPath) && OpensForReading(common::EquipmentPath)) return true;
  common::MessageBox(common::FitPath("Cannot open ", common::EquipmentPath, "."), common::mbError | common::mbOKButton);
  common::EquipmentPath.clear();
  return false;
}

}  // namespace app
