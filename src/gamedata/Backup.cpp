/*
 * Writes copies of a game next to it, all through WriteNewFile. The path form of KeepBackup reads
 * the file and passes its bytes and mode to the other form, which works on bytes already in
 * memory; KeepNumberedBackup turns replacement off and tries one name after another.
 */
#include "gamedata/Backup.h"

#include <vector>

#include "gamedata/GameFile.h"
#include "platform/system/File.h"
#include "platform/system/NewFile.h"

namespace gamedata {

namespace {

constexpr int kMaxNumberedBackups = 1000;

}  // namespace

std::string BackupPath(const std::string& gamePath) { return gamePath + ".bak"; }

int KeepBackup(const std::string& gamePath) {
  sys::File game;
  if (int e = game.Open(gamePath, sys::OpenMode::ReadOnly)) return e;
  sys::FileIdentity id;
  if (int e = game.Identity(&id)) return e;
  // Checked before anything is read: the size alone says it cannot be held.
  if (id.Size > kMaxHeldFileSize) return sys::ioNotEnoughMemory;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(id.Size));
  // The read error is held, not returned, so that the file is closed first; it takes precedence
  // over a close error.
  int e = game.ReadExact(bytes.data(), bytes.size());
  const int closeError = game.Close();
  if (e || closeError) return e ? e : closeError;
  return KeepBackup(gamePath, bytes, id.Mode);
}

int KeepBackup(const std::string& gamePath, const std::vector<std::uint8_t>& bytes, std::uint32_t mode) {
  sys::NewFileOptions options;
  options.Mode = mode;
  return sys::WriteNewFile(BackupPath(gamePath), bytes, options).Error;
}

int KeepNumberedBackup(const std::string& gamePath, const std::vector<std::uint8_t>& bytes, std::uint32_t mode,
                       std::string* where) {
  sys::NewFileOptions options;
  options.Mode = mode;
  options.Replace = false;
  // Starting from ioFileExists lets the loop run. Success or a different error ends it, and when
  // all 1000 names are taken the caller gets ioFileExists.
  int e = sys::ioFileExists;
  for (int n = 1; n <= kMaxNumberedBackups && e == sys::ioFileExists; ++n) {
    *where = BackupPath(gamePath) + "." + std::to_string(n);
    e = sys::WriteNewFile(*where, bytes, options).Error;
  }
  return e;
}

}  // namespace gamedata
