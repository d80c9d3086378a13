#include "filedialogs/GameFileListing.h"

#include <array>
#include <vector>

#include "gamedata/NameField.h"
#include "platform/system/DirSearch.h"
#include "platform/system/File.h"
#include "platform/system/NameCase.h"
#include "platform/system/Paths.h"

namespace filedialogs {

namespace {

constexpr std::size_t kTitleField = 29;
// 1 January 1980, 00:00: the date DOS gives an entry it knows nothing of.
constexpr std::int64_t kDosEpoch = 315532800;

TGameFileRec RecOf(const sys::DirEntry& e) {
  TGameFileRec rec;
  rec.Attr = e.attr;
  rec.Time = e.mtime;
  rec.Size = e.size;
  rec.Name = e.name;
  return rec;
}

bool IsSavedGameName(std::string_view name) { return sys::EqualsNoCase(sys::FSplit(name).ext, ".SAV"); }

}  // namespace

std::string ReadGameTitle(const std::string& path) {
  sys::File file;
  if (file.Open(path, sys::OpenMode::ReadWrite) != sys::ioOK) return {};
  std::array<std::uint8_t, kTitleField> field{};
  if (file.ReadExact(field.data(), field.size()) != sys::ioOK) return {};
  if (file.Close() != sys::ioOK) return {};
  return gamedata::NameFieldToStr(field.data(), field.size()).substr(0, kMaxTitle);
}

TGameFileListing ListGameFiles(std::string_view wildcardPath, std::size_t limit) {
  const sys::PathParts parts = sys::FSplit(sys::FExpand(wildcardPath));
  const std::string& dir = parts.dir;
  TGameFileListing listing;
  std::vector<TGameFileRec> recs;
  std::vector<sys::DirEntry> found;

  sys::FindFiles(dir, parts.name + parts.ext, sys::faReadOnly | sys::faArchive, &found);
  for (const sys::DirEntry& e : found) {
    if ((e.attr & sys::faDirectory) != 0) continue;
    if (recs.size() >= limit) {
      listing.capped = true;
      break;
    }
    TGameFileRec rec = RecOf(e);
    // Only regular files reach here (the mask leaves out the system bit), so
    // opening one cannot wait on a pipe or a device.
    if (IsSavedGameName(e.name)) rec.Title = ReadGameTitle(dir + e.name);
    recs.push_back(std::move(rec));
  }

  const sys::DirEntry* parent = nullptr;
  if (!listing.capped) {
    sys::FindFiles(dir, "*.*", sys::faDirectory, &found);
    for (const sys::DirEntry& e : found) {
      if ((e.attr & sys::faDirectory) == 0) continue;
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

  listing.files = std::make_unique<TGameFileCollection>();
  listing.files->InsertAll(std::move(recs));
  return listing;
}

}  // namespace filedialogs
