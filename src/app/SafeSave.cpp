#include "app/SafeSave.h"

#include "common/AppState.h"
#include "common/MessageBox.h"
#include "gamedata/Backup.h"
#include "gamedata/FileCheck.h"
#include "gamedata/SavedGame.h"
#include "gamedata/WriteGame.h"
#include "platform/system/File.h"
#include "platform/views/View.h"

namespace app {

namespace {

using common::FitPath;
using common::MessageBox;
using common::WithCause;

constexpr std::uint16_t kErrorBox = common::mbError | common::mbOKButton;
constexpr std::uint16_t kGoOnQuestion = common::mbConfirmation | common::mbYesButton | common::mbCancelButton;

void ShowReplaced(const std::string& path) {
  MessageBox(FitPath("Not saved: ", path, " was changed or replaced since it was read."), kErrorBox);
}

}  // namespace

bool CheckFileBeforeWrite(const std::string& path, std::uint64_t* digest) {
  sys::ClearCause();
  const gamedata::TFileCheck check = gamedata::CheckFileBeforeWrite(path, gamedata::SavedGame);
  *digest = check.Digest;
  switch (check.Result) {
    case gamedata::FileCheck::Unchanged:
      return true;
    case gamedata::FileCheck::ContentsChanged:
      return MessageBox(FitPath("", path, " was changed since it was read. Overwrite it?"), kGoOnQuestion) ==
             tv::cmYes;
    case gamedata::FileCheck::Replaced:
      ShowReplaced(path);
      return false;
    case gamedata::FileCheck::Unreadable:
      break;
  }
  MessageBox(WithCause("Error writing file."), kErrorBox);
  return false;
}

bool KeepBackupOrAsk(const std::string& path) {
  sys::ClearCause();
  const int e = gamedata::KeepBackup(path);
  if (e == 0) return true;
  const std::string reason = e == sys::ioNotEnoughMemory ? "\r\x03The file is too large to back up." : "";
  return MessageBox(
             WithCause(FitPath("Cannot write the backup ", gamedata::BackupPath(path), ". Save without it?" + reason)),
                    kGoOnQuestion) == tv::cmYes;
}

bool KeepBackupOnce(const std::string& path) {
  if (gamedata::SavedGame.BackupKept) return true;
  if (!KeepBackupOrAsk(path)) return false;
  // Once per opening: a later copy would hold this run's edits.
  gamedata::SavedGame.BackupKept = true;
  return true;
}

bool WriteGameFile(const std::string& path, const gamedata::GameWideValues& values,
                   std::optional<std::uint64_t> digest) {
  gamedata::WriteOptions options;
  options.ExpectedDigest = digest;
  sys::ClearCause();
  gamedata::WriteResult result = gamedata::WriteGame(path, gamedata::SavedGame, values, options);
  if (result == gamedata::WriteResult::JournalFailed) {
    if (MessageBox(WithCause(FitPath("Cannot write the journal beside ", path, ". Save without it?")),
                   kGoOnQuestion) != tv::cmYes)
      return false;
    options.Journal = false;
    sys::ClearCause();
    result = gamedata::WriteGame(path, gamedata::SavedGame, values, options);
  }
  switch (result) {
    case gamedata::WriteResult::Ok:
      common::GameModified = false;
      return true;
    case gamedata::WriteResult::FileChanged:
      // Changed between the check and the write.
      ShowReplaced(path);
      return false;
    default:
      MessageBox(WithCause("Error writing file."), kErrorBox);
      return false;
  }
}

bool SaveOpenGame(const gamedata::GameWideValues& values) {
  std::uint64_t digest = 0;
  const std::string& path = common::GameFileName;
  return CheckFileBeforeWrite(path, &digest) && KeepBackupOnce(path) && WriteGameFile(path, values, digest);
}

}  // namespace app
