#include "app/SaveAs.h"

#include <cstdint>
#include <memory>

#include "app/SaveCommands.h"
#include "common/AppState.h"
#include "common/MessageBox.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "editor/UnitFields.h"
#include "filedialogs/GameFileDialog.h"
#include "platform/system/DirSearch.h"
#include "platform/system/File.h"
#include "platform/system/FileCopy.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Program.h"

namespace app {

namespace {

// The file dialog's answer, or empty when it was cancelled.
std::string AskNewName(std::string_view wildCard) {
  std::unique_ptr<tv::TView> dialog(tv::TProgram::application->ValidView(
      new filedialogs::TGameFileDialog(wildCard, "Save File", "~N~ame", filedialogs::gfOkButton)));
  if (dialog == nullptr || tv::TProgram::deskTop->ExecView(dialog.get()) == tv::cmCancel) return {};
  return static_cast<filedialogs::TGameFileDialog&>(*dialog).GetFileName();
}

}  // namespace

bool CopyOpenGameTo(const std::string& newName) {
  if (sys::CopyFileReplacing(common::GameFileName, newName) == sys::ioOK) return true;
  common::MessageBox("Error writing file.", std::uint16_t{common::mbError} | common::mbOKButton);
  return false;
}

void SaveGameAs(std::string_view wildCard) {
  editor::CommitEditorFields();
  const std::string newName = AskNewName(wildCard);
  if (newName.empty()) return;
  std::uint8_t attr = 0;
  if (sys::GetFileAttr(newName, &attr) == sys::ioOK &&
      common::MessageBox("Overwrite " + newName + "?",
                         std::uint16_t{common::mbConfirmation} | common::mbCancelButton | common::mbOKButton) != tv::cmOK)
    return;
  // Another path to the open game's own file (a link, another spelling) is
  // the game's own name: copying would empty the file it copies from.
  if (newName != common::GameFileName && !sys::SameFile(newName, common::GameFileName)) {
    if (!CopyOpenGameTo(newName)) return;
    common::GameFileName = newName;
  }
  WriteEditedGame();
  if (editor::TGameDialog* dialog = editor::Editor()) editor::ShowFileName(common::GameFileName, *dialog);
}

}  // namespace app
