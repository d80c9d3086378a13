/*
 * Copies the dialog's data before it runs and compares it byte for byte with a second copy
 * afterwards, to decide whether a quit request ends it as OK.
 */
#include "editor/QuitSafeDialog.h"

#include <vector>

#include "controls/NumericInputLine.h"
#include "platform/views/Program.h"

namespace editor {

std::uint16_t TQuitSafeDialog::Execute() {
  std::vector<std::uint8_t> opened(DataSize());
  GetData(opened.data());
  const std::uint16_t result = tv::TDialog::Execute();
  if (result == tv::cmOK || !tv::TProgram::QuitRequested() || !controls::AllValuesInRange(*this)) return result;
  std::vector<std::uint8_t> now(DataSize());
  GetData(now.data());
  return now != opened ? std::uint16_t{tv::cmOK} : result;
}

}  // namespace editor
