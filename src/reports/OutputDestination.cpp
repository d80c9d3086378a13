#include "reports/OutputDestination.h"

#include "platform/system/Paths.h"
#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Dialog.h"
#include "platform/views/InputLine.h"
#include "platform/views/Label.h"
#include "platform/views/Program.h"

namespace reports {

std::string AskOutputDestination() {
  auto* dialog = new tv::TDialog(tv::TRect(0, 0, 30, 8), "Output to");
  dialog->options |= tv::ofCentered;
  auto* line = new tv::TInputLine(tv::TRect(2, 3, 28, 4), kDestinationLength);
  dialog->Insert(line);
  dialog->Insert(new tv::TLabel(tv::TRect(2, 2, 24, 3), "~D~evice or text file", line));
  dialog->Insert(new tv::TButton(tv::TRect(4, 5, 14, 7), "Cancel", tv::cmCancel, tv::bfNormal));
  dialog->Insert(new tv::TButton(tv::TRect(16, 5, 26, 7), "~O~K", tv::cmOK, tv::bfDefault));
  line->SetText("PRN");
  line->Select();
  const std::uint16_t result = tv::TProgram::deskTop->ExecView(dialog);
  std::string dest = result == tv::cmCancel ? std::string() : sys::ExpandHome(line->data);
  delete dialog;
  return dest;
}

}  // namespace reports
