#include "app/SaveAs.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/SafeSave.h"
#include "common/AppState.h"
#include "common/MessageBox.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "editor/UnitFields.h"
#include "filedialogs/GameFileDialog.h"
#include "gamedata/FileSnapshot.h"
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

constexpr std::uint16_t kErrorBox = std::uint16_t{common::mbError} | common::mbOKButton;

// "Overwrite NAME?", and for a symbolic link a second line with the file the
// write would really replace.
std::string OverwriteQuestion(const std::string& newName) {
  const std::string question = common::FitPath("Overwrite ", newName, "?");
  const std::optional<std::string> target = sys::LinkTarget(newName);
  if (!target) return question;
  return common::FitPath(question + "\r\x03(a link to ", *target, ")");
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
  sys::ClearCause();
  if (!gamedata::ApplyPatch(gamedata::BuildPatch(game, values, bytes.size()), bytes)) {
    common::MessageBox("Error writing file.", kErrorBox);
    return false;
  }
  const sys::NewFileResult result = sys::ReplaceFile(newName, bytes, game.File.Identity.Mode);
  // Once in place the copy is the game's file, also when its directory
  // could not be flushed; that is still reported.
  if (result.Error) common::MessageBox(common::WithCause("Error writing file."), kErrorBox);
  if (!result.Placed) return false;
  gamedata::RecordWrittenValues(game, values);
  game.Baseline = bytes;
  game.BaselineWritten = true;
  gamedata::RecordGameFile(game.File, result.Written, std::move(bytes));
  common::GameModified = false;
  return true;
}

void SaveGameAs(std::string_view wildCard) {
  editor::CommitEditorFields();
  const std::string newName = AskNewName(wildCard);
  if (newName.empty()) return;
  // A link that leads to no file is not a free name: the copy would
  // replace the link.
  if (const std::optional<sys::DeadLink> dead = sys::DeadLinkAt(newName)) {
    common::MessageBox(dead->Target.empty() ? "Error writing file.\r\x03(a link that leads nowhere)"
                                            : common::FitPath("Error writing file.\r\x03(a link to ", dead->Target,
                                                              ", which does not exist)"),
                       kErrorBox);
    return;
  }
  std::uint8_t attr = 0;
  const bool exists = sys::GetFileAttr(newName, &attr) == sys::ioOK;
  if (exists && common::MessageBox(OverwriteQuestion(newName),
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
  // A read-only file is never replaced, as DOS would refuse to write it.
  if (exists && (attr & sys::faReadOnly) != 0) {
    common::MessageBox("Error writing file.\r\x03The file is read-only.", kErrorBox);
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
