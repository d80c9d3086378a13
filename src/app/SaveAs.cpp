#include "app/SaveAs.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/SafeSave.h"
#include "common/AppState.h"
#include "common/MessageBox.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "editor/UnitFields.h"
#include "filedialogs/GameFileDialog.h"
#include "gamedata/FileRecord.h"
#include "gamedata/GamePatch.h"
#include "gamedata/SavedGame.h"
#include "platform/system/DirSearch.h"
#include "platform/system/File.h"
#include "platform/system/FileIdentity.h"
#include "platform/system/ReplaceFile.h"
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

void ShowName() {
  if (editor::TGameDialog* dialog = editor::Editor()) editor::ShowFileName(common::GameFileName, *dialog);
}

}  // namespace

bool CopyOpenGameTo(const std::string& newName, const gamedata::GameWideValues& values) {
  gamedata::TSavedGame& game = gamedata::SavedGame;
  // From the bytes as read (or last written), not from the file as it is
  // now: should another program have changed it since, the copy still
  // holds the game the edits were made to. The edits go in before the
  // copy is written, so the new file appears whole and edited or not at
  // all, and a file it replaces stays as it was until then.
  std::vector<std::uint8_t> bytes = game.File.Bytes;
  sys::FileIdentity written;
  if (!gamedata::ApplyPatch(gamedata::BuildPatch(game, values, bytes.size()), bytes) ||
      sys::ReplaceFile(newName, bytes, &written) != sys::ioOK) {
    common::MessageBox("Error writing file.", std::uint16_t{common::mbError} | common::mbOKButton);
    return false;
  }
  gamedata::RecordWrittenValues(game, values);
  gamedata::RecordGameFile(game.File, written, std::move(bytes));
  common::GameModified = false;
  return true;
}

void SaveGameAs(std::string_view wildCard) {
  editor::CommitEditorFields();
  const std::string newName = AskNewName(wildCard);
  if (newName.empty()) return;
  std::uint8_t attr = 0;
  const bool exists = sys::GetFileAttr(newName, &attr) == sys::ioOK;
  if (exists && common::MessageBox(common::FitPath("Overwrite ", newName, "?"),
                                   std::uint16_t{common::mbConfirmation} | common::mbCancelButton |
                                       common::mbOKButton) != tv::cmOK)
    return;
  const gamedata::GameWideValues values = editor::EditorGameValues();
  // Another path to the open game's own file (a link, another spelling) is
  // the game's own name: a copy would replace the file it copies from.
  // Once removed, its name is a new name like any other.
  if (exists && (newName == common::GameFileName || sys::SameFile(newName, common::GameFileName))) {
    SaveOpenGame(values);
    ShowName();
    return;
  }
  // An existing other file is kept as its backup before it is replaced.
  if (exists && !KeepBackupOrAsk(newName)) return;
  if (!CopyOpenGameTo(newName, values)) return;
  common::GameFileName = newName;
  // The new file holds nothing of an earlier state worth a backup: the
  // original stays untouched.
  gamedata::SavedGame.BackupKept = true;
  gamedata::SavedGame.JournalKept = gamedata::KeptJournal::None;
  ShowName();
}

}  // namespace app
