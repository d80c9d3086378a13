#include "filedialogs/GameFileListing.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/system/DirSearch.h"
#include "platform/system/NameCase.h"
#include "platform/system/Paths.h"

namespace filedialogs {

namespace {

constexpr std::size_t kTitleField = 29;

// Fills rec with what the search found of e, title aside.
void Fill(TGameFileRec& rec, const sys::FoundEntry& e) {
  rec.Attr = e.attr;
  rec.Time = e.mtime;
  rec.Size = e.size;
  rec.Name.assign(e.name);
}

// The extension (from the last dot, when something but dots stands before
// it) is ".SAV" in any case. Asked for every entry of a listing.
bool IsSavedGameName(std::string_view name) {
  constexpr std::string_view kExt = ".SAV";
  if (name.size() <= kExt.size() || !sys::EqualsNoCase(name.substr(name.size() - kExt.size()), kExt)) return false;
  return name.find_first_not_of('.') < name.size() - kExt.size();
}

// The title in the first 29 bytes of a saved game: the bytes up to the
// first NUL (of which TGameTitle keeps at most 28); empty when fewer bytes
// were read (the file could not be opened for reading and writing, as a
// read-only file cannot, or is shorter).
std::string_view TitleOf(std::string_view head) {
  if (head.size() < kTitleField) return {};
  return head.substr(0, head.find('\0'));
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
  std::vector<TGameFileRec> recs;  // the files, then the directories, then ".."
  // Room for the most a listing holds, at once: no record is moved as the
  // list grows, and only the pages the records fill are ever touched.
  recs.reserve(std::min(limit, kMaxFileEntries) + 1);
  std::vector<TGameFileRec> dirs;
  std::optional<TGameFileRec> parent;

  // One reading of the directory gives both: the files matching the
  // wildcard that the read-only and archive mask finds (so no device, pipe
  // or socket, no hidden name), each ".SAV" file read for its title, and
  // the directories, ".." first. It stops at the first file past the limit.
  const auto take = [&](const sys::FoundEntry& e) {
    if ((e.attr & sys::faDirectory) == 0) {
      TGameFileRec& rec = recs.emplace_back();
      Fill(rec, e);
      rec.Title = TGameTitle(TitleOf(e.head));
    } else {
      Fill(sys::IsParentEntry(e.name) ? parent.emplace() : dirs.emplace_back(), e);
    }
  };
  sys::FindFilesAndDirectories(dir, parts.name + parts.ext, sys::faReadOnly | sys::faArchive, take,
                               sys::HeadRequest{kTitleField, IsSavedGameName}, limit, &listing.capped);
  if (!listing.capped) {
    for (TGameFileRec& d : dirs) {
      if (recs.size() >= limit) {
        listing.capped = true;
        break;
      }
      recs.push_back(std::move(d));
    }
  }
  if (parent) recs.push_back(std::move(*parent));

  listing.files->InsertAll(std::move(recs));
  return listing;
}

}  // namespace filedialogs
