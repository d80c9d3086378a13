#include "app/EquipPathLine.h"

#include <string>

#include "app/AppState.h"
#include "app/ConfigFile.h"
#include "app/EquipmentLocation.h"
#include "app/MessageBox.h"
#include "platform/system/Paths.h"

namespace app {

TEquipPathLine::TEquipPathLine(const tv::TRect& bounds)
    : tv::TInputLine(bounds, static_cast<int>(sys::kMaxPath)) {}

bool TEquipPathLine::Valid(std::uint16_t command) {
  // Only closing with OK checks the path: not Cancel, nor the insertion test.
  if (command == tv::cmCancel || command == tv::cmValid) return true;
  EquipmentPath = EquipmentPathIn(data);
  if (OpensForReading(EquipmentPath)) return true;
  MessageBox("Cannot open " + EquipmentPath + ".", mbError | mbOKButton);
  EquipmentPath.clear();
  return false;
}

}  // namespace app
