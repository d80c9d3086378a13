#include "filedialogs/GameFileListing.h"

#include <vector>

#include "gamedata/NameField.h"
#include "platform/system/DirSearch.h"
#include "platform/system/NameCase.h"
#include "platform/system/Paths.h"

namespace filedialogs {

namespace {

constexpr std::size_t kTitleField = 29;

TGameFileRec RecOf(sys::DirEntry& e) {
  TGameFileRec rec;
  rec.Attr = e.attr;
  rec.Time = e.mtime;
  rec.Size = e.size;
  rec.Name = std::move(e.name);
  return rec;
}

// The extension (from the last dot, when something but dots stands before
// it) is ".SAV" in any case. Asked for every entry of a listing.
bool IsSavedGameName(std::string_view name) {
  constexpr std::string_view kExt = ".SAV";
  if (name.size() <= kExt.size() || !sys::EqualsNoCase(name.substr(name.size() - kExt.size()), kExt)) return false;
  return name.find_first_not_of('.') < name.size() - kExt.size();
}

// The title in the first 29 bytes of a saved game: the bytes up to the
// first NUL, at most 28 characters; empty when fewer bytes were read (the
// file could not be opened for reading and writing, as a read-only file
// cannot, or is shorter).
std::string TitleOf(std::string_view head) {
  if (head.size() < kTitleField) return {};
  std::string title = gamedata::NameFieldToStr(reinterpret_cast<const std::uint8_t*>(head.data()), kTitleField);
  if (title.size() > kMaxTitle) title.resize(kMaxTitle);
  return title;
}

}  // namespace

TGameFileListing ListGameFiles(std::string_view wildcardPath, std::size_t limit) {
  // Only the directory is expanded: the wildcard is matched without regard
  // to case anyway, and expanding it would read the whole directory once more.
  const sys::PathParts parts = sys::FSplit(wildcardPath);
  TGameFileListing listing;
  listing.files = std::make_unique<TGameFileCollection>();
  std::string dir;
  // A directory that cannot be expanded (too long) lists nothing.
  if (sys::ExpandPath(parts.dir.empty() ? std::string_view(".") : parts.dir, &dir) != sys::PathError::None)
    return listing;
  dir = sys::WithSeparator(dir);
  std::vector<TGameFileRec> recs;
  std::vector<sys::DirEntry> found;

  // One reading of the directory gives both: the files matching the
  // wildcard that the read-only and archive mask finds (so no device, pipe
  // or socket, no hidden name), each ".SAV" file read for its title, and
  // the directories, ".." first. It stops at the first file past the limit.
  sys::FindFilesAndDirectories(dir, parts.name + parts.ext, sys::faReadOnly | sys::faArchive, &found,
                               sys::HeadRequest{kTitleField, IsSavedGameName}, limit, &listing.capped);
  recs.reserve(found.size());
  const bool hasParent = !found.empty() && found.front().name == "..";
  const auto isDirectory = [](const sys::DirEntry& e) { return (e.attr & sys::faDirectory) != 0; };
  for (sys::DirEntry& e : found) {
    if (isDirectory(e)) continue;
    TGameFileRec rec = RecOf(e);
    rec.Title = TitleOf(e.head);
    recs.push_back(std::move(rec));
  }
  if (!listing.capped) {
    for (std::size_t i = hasParent ? 1 : 0; i < found.size(); ++i) {
      if (!isDirectory(found[i])) continue;
      if (recs.size() >= limit) {
        listing.capped = true;
        break;
      }
      recs.push_back(RecOf(found[i]));
    }
  }
  if (hasParent) recs.push_back(RecOf(found.front()));

  listing.files->InsertAll(std::move(recs));
  return listing;
}

}  // namespace filedialogs
