#include "filedialogs/GameFileCollection.h"

#include <algorithm>

#include "platform/system/DirSearch.h"
#include "platform/system/NameCase.h"

namespace filedialogs {

namespace {

bool IsDir(const TGameFileRec& r) { return (r.Attr & sys::faDirectory) != 0; }

// Upper-cased order first, byte-wise order between names equal in it.
int CompareNames(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(sys::UpperAscii(a[i]));
    const auto cb = static_cast<unsigned char>(sys::UpperAscii(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : 1;
}

}  // namespace

int TGameFileCollection::Compare(const TGameFileRec& key1, const TGameFileRec& key2) const {
  if (key1.Name == key2.Name) return 0;
  if (key1.Name == "..") return 1;
  if (key2.Name == "..") return -1;
  if (IsDir(key1) && !IsDir(key2)) return 1;
  if (IsDir(key2) && !IsDir(key1)) return -1;
  return CompareNames(key1.Name, key2.Name);
}

}  // namespace filedialogs
