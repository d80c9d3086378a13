#pragma once
// Reading one directory for the saved-game file list: the files matching a
// wildcard, each ".SAV" file with the title read from it, then the
// subdirectories, then "..".
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "filedialogs/GameFileCollection.h"

namespace filedialogs {

// The most entries a listing holds before "..": the classic collection limit.
inline constexpr std::size_t kMaxFileEntries = 16380;

struct TGameFileListing {
  std::unique_ptr<TGameFileCollection> files;
  // The limit stopped the reading: not every entry is listed.
  bool capped = false;
};

// Lists the directory of wildcardPath (expanded against the current
// directory) for its name and extension. Files are those the search finds
// with the read-only and archive attributes: hidden names (a leading "."),
// devices, pipes and sockets are left out. The title of a ".SAV" file (any
// case) is the first 29 bytes up to the first NUL, at most 28 characters;
// it is empty when the file cannot be opened for reading and writing (a
// read-only file cannot) or is shorter. Reaching limit while reading the
// files skips the directories; ".." is added in every directory but the root.
TGameFileListing ListGameFiles(std::string_view wildcardPath, std::size_t limit = kMaxFileEntries);

}  // namespace filedialogs
