#include "filedialogs/GameFileListing.h"

#include <vector>

#include "gamedata/NameField.h"
#include "platform/system/DirSearch.h"
#include "platform/system/NameCase.h"
#include "platform/system/Paths.h"

namespace filedialogs {

namespace {

constexpr std::size_t kTitleField = 29;
// 1 January 1980, 00:00: the date DOS gives an entry it knows nothing of.
constexpr std::int64_t kDosEpoch = 315532800;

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
  // or socket), each ".SAV" file read for its title, and the directories.
  sys::FindFilesAndDirectories(dir, parts.name + parts.ext, sys::faReadOnly | sys::faArchive, &found,
                               sys::HeadRequest{kTitleField, IsSavedGameName});
  recs.reserve(found.size());
  const auto isDirectory = [](const sys::DirEntry& e) { return (e.attr & sys::faDirectory) != 0; };
  for (sys::DirEntry& e : found) {
    if (isDirectory(e)) continue;
    if (recs.size() >= limit) {
      listing.capped = true;
      break;
    }
    TGameFileRec rec = RecOf(e);
    rec.Title = TitleOf(e.head);
    recs.push_back(std::move(rec));
  }
  sys::DirEntry* parent = nullptr;
  if (!listing.capped) {
    for (sys::DirEntry& e : found) {
      if (!isDirectory(e)) continue;
      if (e.name == "..") parent = &e;
      if (e.name.front() == '.') continue;
      if (recs.size() >= limit) {
        listing.capped = true;
        break;
      }
      recs.push_back(RecOf(e));
    }
  }

  if (!sys::IsRoot(dir)) {
    TGameFileRec up;
    if (parent != nullptr) {
      up = RecOf(*parent);
    } else {
      up.Name = "..";
      up.Time = kDosEpoch;
      up.Attr = sys::faDirectory;
    }
    recs.push_back(std::move(up));
  }

  listing.files->InsertAll(std::move(recs));
  return listing;
}

}  // namespace filedialogs
