/*
 * Runs a modal change-directory dialog on the desktop; ValidView checks the new dialog before a
 * unique_ptr takes ownership, and the closing command is ignored.
 */
#include "app/ChangeDirectory.h"

#include <memory>

#include "filedialogs/ChangeDirDialog.h"
#include "platform/views/DeskTop.h"
#include "platform/views/ExecDialog.h"
#include "platform/views/Program.h"

namespace app {

void ChangeDirectory() {
  tv::ExecDialog(*tv::TProgram::deskTop,
                 std::unique_ptr<tv::TView>(tv::TProgram::application->ValidView(new filedialogs::TChangeDirDialog())));
}

}  // namespace app
