#include "gamedata/RescueCopy.h"

#include <vector>

#include "platform/system/File.h"

namespace gamedata {

namespace {

constexpr int kMaxRescueNames = 1000;

}  // namespace

int WriteRescueCopy(const std::string& gamePath, const TSavedGame& game, const GameWideValues& values,
                    std::string* where) {
  where->clear();
  std::vector<std::uint8_t> bytes = game.File.Bytes;
  if (bytes.empty() || !ApplyPatch(BuildPatch(game, values, bytes.size()), bytes)) return sys::ioWriteError;
  sys::File file;
  int e = sys::ioFileExists;
  std::string name;
  for (int n = 0; n < kMaxRescueNames && e == sys::ioFileExists; ++n) {
    name = gamePath + ".save" + (n == 0 ? "" : "." + std::to_string(n));
    e = file.Open(name, sys::OpenMode::CreateNew);
  }
  if (e) return e;
  e = file.Write(bytes.data(), bytes.size());
  if (!e) e = file.Flush();
  const int closeError = file.Close();
  if (!e) e = closeError;
  if (!e) e = sys::FlushDirOf(name);
  if (e) {
    sys::RemoveFile(name);
    return e;
  }
  *where = name;
  return sys::ioOK;
}

}  // namespace gamedata
