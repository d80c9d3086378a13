#pragma once
// The game as it was before this opening's first write, and a newer version
// another program wrote that a save goes on to overwrite, kept beside it.
#include <cstdint>
#include <string>
#include <vector>

namespace gamedata {

// path + ".bak".
std::string BackupPath(const std::string& gamePath);

// Copies the file at gamePath, as it is on disk now, to its backup as one
// new file (WriteNewFile) with the game's permission bits, so a failed
// copy leaves an older backup as it was. Reading needs no write access. A
// file larger than a game is ever held (kMaxHeldFileSize) is not copied:
// ioNotEnoughMemory. 0 or the DOS error.
int KeepBackup(const std::string& gamePath);
// The same from bytes, the file's whole contents as already read, with the
// permission bits mode.
int KeepBackup(const std::string& gamePath, const std::vector<std::uint8_t>& bytes, std::uint32_t mode);

// Keeps bytes under the first free name of path + ".bak.1", ".bak.2", ...,
// with the permission bits mode, never over an existing file (nor through
// a link); *where receives the name taken, or the last one tried.
int KeepNumberedBackup(const std::string& gamePath, const std::vector<std::uint8_t>& bytes, std::uint32_t mode,
                       std::string* where);

}  // namespace gamedata
