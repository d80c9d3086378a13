#include "gamedata/Backup.h"

#include <vector>

#include "gamedata/GameFile.h"
#include "platform/system/File.h"
#include "platform/system/NewFile.h"

namespace gamedata {

std::string BackupPath(const std::string& gamePath) { return gamePath + ".bak"; }

int KeepBackup(const std::string& gamePath) {
  sys::File game;
  if (int e = game.Open(gamePath, sys::OpenMode::ReadOnly)) return e;
  sys::FileIdentity id;
  if (int e = game.Identity(&id)) return e;
  // Checked before anything is read: the size alone says it cannot be held.
  if (id.Size > kMaxHeldFileSize) return sys::ioNotEnoughMemory;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(id.Size));
  int e = game.ReadExact(bytes.data(), bytes.size());
  const int closeError = game.Close();
  if (e || closeError) return e ? e : closeError;

  sys::NewFileOptions options;
  options.Mode = id.Mode;
  return sys::WriteNewFile(BackupPath(gamePath), bytes, options).Error;
}

}  // namespace gamedata
