#include "app/ChangeDirectory.h"

#include "filedialogs/ChangeDirDialog.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Program.h"

namespace app {

void ChangeDirectory() {
  tv::TView* dialog = tv::TProgram::application->ValidView(new filedialogs::TChangeDirDialog());
  if (dialog == nullptr) return;
  tv::TProgram::deskTop->ExecView(dialog);
  delete dialog;
}

}  // namespace app
