#pragma once
// One entry of the saved-game file list.
#include <cstdint>
#include <string>

#include "filedialogs/GameTitle.h"

namespace filedialogs {

struct TGameFileRec {
  std::uint8_t Attr = 0;   // the directory search's attribute bits (sys::faDirectory, ...)
  std::int64_t Time = 0;   // modification time, seconds since the epoch
  std::uint64_t Size = 0;  // file size in bytes
  std::string Name;        // the whole name as on disk, without directory
  TGameTitle Title;        // the game's title for a .SAV file, else empty
};

}  // namespace filedialogs
