#pragma once
// The game as it was before this opening's first write, and a newer version
// another program wrote that a save goes on to overwrite, kept beside it.
#include <cstdint>
#include <string>
#include <vector>

namespace gamedata {

// path + ".bak".
std::string BackupPath(const std::string& gamePath);

// Copies the file at gamePath, as it is on disk now, to its backup: through
// a hidden temporary file beside it, flushed and then renamed over the
// backup, so a failed copy leaves an older backup as it was.
int KeepBackup(const std::string& gamePath);
// The same from bytes, the file's whole contents as already read.
int KeepBackup(const std::string& gamePath, const std::vector<std::uint8_t>& bytes);

// Keeps bytes under the first free name of path + ".bak.1", ".bak.2", ...,
// never over an existing file (nor through a link); *where receives the
// name taken, or the last one tried.
int KeepNumberedBackup(const std::string& gamePath, const std::vector<std::uint8_t>& bytes, std::string* where);

}  // namespace gamedata
