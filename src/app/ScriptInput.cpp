/*
 * Loads what a command without a screen needs, in two independent steps: LoadScriptTable fills the
 * program's equipment table, and LoadScriptGame reads one saved game into a TScriptGame. Both
 * return false after setting a one-line message that begins with "varnok: ", and leave printing it
 * to the caller. Read errors of the table are worded from the last recorded system cause as well
 * as the error number, so that cause is cleared before each operation that can fail.
 */
#include "app/ScriptInput.h"

#include <cerrno>

#include "app/CommandLine.h"
#include "app/EquipmentLocation.h"
#include "app/LoadGame.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/Journal.h"
#include "gamedata/ReadGame.h"
#include "platform/system/FailureCause.h"
#include "platform/system/FatalError.h"
#include "platform/system/Paths.h"

namespace app {

namespace {

// "varnok: PATH: disk read error: Is a directory", the run-time report's words.
std::string IoFailure(const std::string& path, int error) {
  const std::string cause = sys::CauseText(sys::LastCause());
  return "varnok: " + path + ": " + sys::IoErrorText(error) + (cause.empty() ? "" : ": " + cause);
}

std::string JournalNote(const std::string& name, gamedata::JournalState state) {
  switch (state) {
    case gamedata::JournalState::Pending:
      return "varnok: " + name + ": a save of it did not finish; described as it is on the disk, its journal left alone";
    case gamedata::JournalState::Refused:
      return "varnok: " + name + ": a journal beside it is not its own; described as it is on the disk";
    case gamedata::JournalState::None:
    case gamedata::JournalState::Stale:
      break;
  }
  return std::string();
}

}  // namespace

bool LoadScriptTable(const std::optional<std::string>& tablePath, std::string_view programDir, std::string* why) {
  sys::ClearCause();
  std::string path;
  if (tablePath) {
    path = *tablePath;
  } else {
    const TConfiguredTable found = FindConfiguredTable(programDir);
    // An error here means a configuration file could not be read, and the message names that file.
    // An empty Table without an error means that no table was found, which gets advice instead.
    if (found.Error != 0) {
      *why = IoFailure(found.ConfigFile, found.Error);
      return false;
    }
    if (found.Table.empty()) {
      *why = "varnok: cannot find MAGEQUIP.DAT: start varnok once to locate it, or give --table PATH";
      return false;
    }
    path = found.Table;
  }
  // The search above may have left a cause behind. Without this second clearing, IoFailure could
  // join it to an unrelated error of the table itself.
  sys::ClearCause();
  if (int error = gamedata::ReadEquipmentTable(path, gamedata::EquipmentTable)) {
    *why = IoFailure(path, error);
    return false;
  }
  return true;
}

bool LoadScriptGame(const std::string& operand, TScriptGame* game, std::string* why, std::string* note) {
  game->Name = GameNameForArgument(operand).value_or(operand);
  note->clear();
  const std::string prefix = "varnok: " + game->Name + ": ";
  // The length is tested before expansion, so an overlong name never reaches ExpandPath and shares
  // its TooLong message.
  switch (game->Name.size() > sys::kMaxPath ? sys::PathError::TooLong : sys::ExpandPath(game->Name, &game->FullPath)) {
    case sys::PathError::None:
      break;
    case sys::PathError::TooLong:
      *why = prefix + "Cannot open it: " + sys::CauseText(ENAMETOOLONG);
      return false;
    case sys::PathError::NoCurrentDir:
      *why = prefix + "Cannot open it: the current directory no longer exists.";
      return false;
  }
  // The journal is looked up before the game is read, so the note is set even when the read then
  // fails. After a path failure above it stays empty.
  gamedata::TJournal journal;
  *note = JournalNote(game->Name, gamedata::FindJournal(game->FullPath, &journal));
  const gamedata::LoadResult result = gamedata::ReadGame(game->FullPath, game->Game, gamedata::GameAccess::ReadOnly);
  switch (result.Status) {
    case gamedata::LoadStatus::Ok:
      return true;
    case gamedata::LoadStatus::PlayByMail:
      *why = prefix + "Cannot edit PBM files";
      return false;
    case gamedata::LoadStatus::OpenFailed:
      *why = prefix + RefusalText(result);
      return false;
    case gamedata::LoadStatus::ReadError:
      // Leaves the switch for the read error message below it.
      break;
  }
  *why = prefix + "Error reading file. " + RefusalText(result);
  return false;
}

}  // namespace app
