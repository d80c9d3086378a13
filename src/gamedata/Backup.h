#pragma once
// The game as it was before this opening's first write, kept beside it.
#include <string>

namespace gamedata {

// path + ".bak".
std::string BackupPath(const std::string& gamePath);

// Copies the file at gamePath, as it is on disk now, to its backup as one
// new file (WriteNewFile) with the game's permission bits, so a failed
// copy leaves an older backup as it was. Reading needs no write access. A
// file larger than a game is ever held (kMaxHeldFileSize) is not copied:
// ioNotEnoughMemory. 0 or the DOS error.
int KeepBackup(const std::string& gamePath);

}  // namespace gamedata
