#include "gamedata/RescueCopy.h"

#include <vector>

#include "platform/system/File.h"
#include "platform/system/NewFile.h"

namespace gamedata {

namespace {

constexpr int kMaxRescueNames = 1000;

}  // namespace

int WriteRescueCopy(const std::string& gamePath, const TSavedGame& game, const GameWideValues& values,
                    std::string* where) {
  where->clear();
  const std::vector<std::uint8_t> bytes = SaveImage(game, values);
  if (bytes.empty()) return sys::ioWriteError;
  sys::NewFileOptions options;
  // The game's own bits as read: the copy holds the same game. Never over
  // an existing file.
  options.Mode = game.File.Identity.Mode;
  options.Replace = false;
  sys::NewFileResult result;
  result.Error = sys::ioFileExists;
  std::string name;
  for (int n = 0; n < kMaxRescueNames && result.Error == sys::ioFileExists; ++n) {
    name = gamePath + ".save" + (n == 0 ? "" : "." + std::to_string(n));
    result = sys::WriteNewFile(name, bytes, options);
  }
  // A copy in place is kept even when its directory could not be flushed:
  // it holds the edits.
  if (result.Placed) *where = name;
  return result.Error;
}

}  // namespace gamedata
