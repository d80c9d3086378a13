/*
 * Runs the Open command as a chain in which each step can end it before the current game is
 * replaced.
 */
#include "app/OpenGame.h"

#include <memory>
#include <string>

#include "app/GameFileCheck.h"
#include "app/LoadGame.h"
#include "app/SaveCommands.h"
#include "common/AppState.h"
#include "filedialogs/GameFileDialog.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Program.h"

namespace app {

void OpenGame(std::string_view wildCard) {
  if (GameIsModified() && !AskSaveChanges()) return;
  std::unique_ptr<tv::TView> dialog(tv::TProgram::application->ValidView(
      new filedialogs::TGameFileDialog(wildCard, "Open Saved Game", "~N~ame", filedialogs::gfOpenButton)));
  if (dialog == nullptr) return;
  if (tv::TProgram::deskTop->ExecView(dialog.get()) == tv::cmCancel) return;
  // The name is copied out first, because the reset destroys the dialog that supplies it.
  const std::string name = static_cast<filedialogs::TGameFileDialog&>(*dialog).GetFileName();
  dialog.reset();
  if (CheckGameFile(name)) LoadGame(common::GameFileName);
}

}  // namespace app
