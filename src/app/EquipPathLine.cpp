#include "app/EquipPathLine.h"

#include <cerrno>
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
  sys::ClearCause();
  const bool fits = EquipmentPathIn(data, &common::EquipmentPath);
  if (fits && OpensForReading(common::EquipmentPath)) return true;
  // Named as it was built from the text, not as the expansion spelt it.
  common::MessageBox(common::WithCause(common::FitPath("Cannot open ", EquipmentNameIn(data), "."),
                                       fits ? sys::LastCause() : ENAMETOOLONG),
                     common::mbError | common::mbOKButton);
  common::EquipmentPath.clear();
  return false;
}

}  // namespace app
