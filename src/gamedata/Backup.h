#pragma once
// The game as it was before this opening's first write, kept beside it.
#include <string>

namespace gamedata {

// path + ".bak".
std::string BackupPath(const std::string& gamePath);

// Copies the file at gamePath, as it is on disk now, to its backup: through
// a hidden temporary file beside it, flushed and then renamed over the
// backup, so a failed copy leaves an older backup as it was.
int KeepBackup(const std::string& gamePath);

}  // namespace gamedata
