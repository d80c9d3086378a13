#include "app/SafeSave.h"

#include <utility>

#include "common/AppState.h"
#include "common/MessageBox.h"
#include "gamedata/Backup.h"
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
// Why the journal is not written when a file that is not one has its name.
constexpr const char* kNoJournalLine = "A file by the journal's name is no journal of this program.";

void ShowReplaced(const std::string& path) {
  MessageBox(FitPath("Not saved: ", path, " was changed or replaced since it was read."), kErrorBox);
}

// After the backup failed with error (its cause recorded): whether to save
// without it. A file too large to copy says so.
bool AskSaveWithoutBackup(const std::string& backup, int error) {
  const std::string reason = error == sys::ioNotEnoughMemory ? "\r\x03The file is too large to back up." : "";
  return MessageBox(WithCause(FitPath("Cannot write the backup ", backup, ". Save without it?" + reason)),
                    kGoOnQuestion) == tv::cmYes;
}

// Keeps the bytes checked as the opening's backup, or asks to go on.
bool KeepCheckedBackupOrAsk(const std::string& path, const gamedata::TFileCheck& check) {
  sys::ClearCause();
  const int e = gamedata::KeepBackup(path, check.Bytes, check.Identity.Mode);
  return e == 0 || AskSaveWithoutBackup(gamedata::BackupPath(path), e);
}

// After a question: the file read again must be the one the user answered
// about, with the same contents; *check then holds it.
bool StillAsAnswered(const std::string& path, gamedata::TFileCheck* check) {
  const std::uint64_t answered = check->Digest;
  *check = gamedata::CheckFileBeforeWrite(path, gamedata::SavedGame);
  const bool same = (check->Result == gamedata::FileCheck::Unchanged ||
                     check->Result == gamedata::FileCheck::ContentsChanged) &&
                    check->Digest == answered;
  if (!same) ShowReplaced(path);
  return same;
}

// The version another program wrote, about to be overwritten: the opening's
// backup when it has none yet, else the first free numbered one.
bool KeepNewerVersion(const std::string& path, const gamedata::TFileCheck& check) {
  gamedata::TSavedGame& game = gamedata::SavedGame;
  if (!game.BackupKept) {
    if (!KeepCheckedBackupOrAsk(path, check)) return false;
    game.BackupKept = true;
    return true;
  }
  std::string where;
  sys::ClearCause();
  const int e = gamedata::KeepNumberedBackup(path, check.Bytes, check.Identity.Mode, &where);
  return e == 0 || AskSaveWithoutBackup(where, e);
}

}  // namespace

bool CheckFileBeforeWrite(const std::string& path, gamedata::TFileCheck* check) {
  sys::ClearCause();
  *check = gamedata::CheckFileBeforeWrite(path, gamedata::SavedGame);
  switch (check->Result) {
    case gamedata::FileCheck::Unchanged:
      return true;
    case gamedata::FileCheck::ContentsChanged:
      return MessageBox(FitPath("", path, " was changed since it was read. Overwrite it?"), kGoOnQuestion) ==
                 tv::cmYes &&
             StillAsAnswered(path, check) && KeepNewerVersion(path, *check);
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
  return e == 0 || AskSaveWithoutBackup(gamedata::BackupPath(path), e);
}

bool KeepBackupOnce(const std::string& path, const gamedata::TFileCheck& check) {
  gamedata::TSavedGame& game = gamedata::SavedGame;
  // A file whose journal is kept holds a save's bytes in part: the backup
  // is the game as opened, never that.
  if (game.BackupKept || game.JournalKept != gamedata::KeptJournal::None) return true;
  if (!KeepCheckedBackupOrAsk(path, check)) return false;
  // Once per opening: a later copy would hold this run's edits.
  game.BackupKept = true;
  return true;
}

bool WriteGameFile(const std::string& path, const gamedata::GameWideValues& values, gamedata::TFileCheck check) {
  gamedata::WriteOptions options;
  options.Checked = &check;
  sys::ClearCause();
  gamedata::WriteResult result = gamedata::WriteGame(path, gamedata::SavedGame, values, options);
  if (result == gamedata::WriteResult::JournalFailed || result == gamedata::WriteResult::JournalBlocked) {
    const bool blocked = result == gamedata::WriteResult::JournalBlocked;
    const std::string question = FitPath("Cannot write the journal beside ", path, ". Save without it?");
    if (MessageBox(blocked ? question + "\r\x03" + kNoJournalLine : WithCause(question), kGoOnQuestion) !=
            tv::cmYes ||
        !StillAsAnswered(path, &check))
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
  gamedata::TFileCheck check;
  const std::string& path = common::GameFileName;
  // A file the user agreed to overwrite has its newer version kept already.
  return CheckFileBeforeWrite(path, &check) &&
         (check.Result != gamedata::FileCheck::Unchanged || KeepBackupOnce(path, check)) &&
         WriteGameFile(path, values, std::move(check));
}

}  // namespace app
