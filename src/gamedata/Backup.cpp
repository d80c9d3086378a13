#include "gamedata/Backup.h"

#include <vector>

#include "gamedata/GameFile.h"
#include "platform/system/File.h"

namespace gamedata {

namespace {

constexpr int kMaxNumberedBackups = 1000;

std::string TemporaryPath(const std::string& gamePath) {
  const std::size_t slash = gamePath.find_last_of('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  return gamePath.substr(0, start) + "." + gamePath.substr(start) + ".bak-new";
}

int WriteNew(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  if (int e = sys::RemoveFile(path)) return e;
  sys::File file;
  if (int e = file.Open(path, sys::OpenMode::CreateNew)) return e;
  int e = bytes.empty() ? sys::ioOK : file.Write(bytes.data(), bytes.size());
  if (!e) e = file.Flush();
  const int closeError = file.Close();
  return e ? e : closeError;
}

}  // namespace

std::string BackupPath(const std::string& gamePath) { return gamePath + ".bak"; }

int KeepBackup(const std::string& gamePath) {
  GameFile game;
  std::vector<std::uint8_t> bytes;
  if (int e = game.Open(gamePath)) return e;
  int e = game.TakeSize();
  if (!e) e = game.ReadAll(&bytes);
  const int closeError = game.Close();
  if (e || closeError) return e ? e : closeError;
  return KeepBackup(gamePath, bytes);
}

int KeepBackup(const std::string& gamePath, const std::vector<std::uint8_t>& bytes) {
  const std::string temporary = TemporaryPath(gamePath);
  int e = WriteNew(temporary, bytes);
  if (!e) e = sys::RenameFile(temporary, BackupPath(gamePath));
  if (!e) e = sys::FlushDirOf(gamePath);
  if (e) sys::RemoveFile(temporary);
  return e;
}

int KeepNumberedBackup(const std::string& gamePath, const std::vector<std::uint8_t>& bytes, std::string* where) {
  sys::File file;
  int e = sys::ioFileExists;
  for (int n = 1; n <= kMaxNumberedBackups && e == sys::ioFileExists; ++n) {
    *where = BackupPath(gamePath) + "." + std::to_string(n);
    e = file.Open(*where, sys::OpenMode::CreateNew);
  }
  if (e) return e;
  e = bytes.empty() ? sys::ioOK : file.Write(bytes.data(), bytes.size());
  if (!e) e = file.Flush();
  const int closeError = file.Close();
  if (!e) e = closeError;
  if (!e) e = sys::FlushDirOf(*where);
  if (e) sys::RemoveFile(*where);
  return e;
}

}  // namespace gamedata
