#include "filedialogs/GameFileCollection.h"

#include <algorithm>
#include <cstdint>
#include <utility>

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

// An item's place in Compare's order: kind (file, directory, "..") first,
// then the upper-cased name, then the name itself. The first eight bytes of
// the upper-cased name, as a big-endian number padded with NULs (which no
// name holds), order most names without a look at the strings; index
// breaks ties between equal names so that the first of them stays first.
struct SortKey {
  std::uint64_t prefix = 0;
  std::size_t index = 0;
  std::uint8_t kind = 0;
};

std::uint8_t KindOf(const TGameFileRec& r) {
  if (r.Name == "..") return 2;
  return IsDir(r) ? 1 : 0;
}

std::uint64_t PrefixOf(const std::string& upper) {
  std::uint64_t prefix = 0;
  for (std::size_t i = 0; i < 8; ++i)
    prefix = (prefix << 8) | (i < upper.size() ? static_cast<unsigned char>(upper[i]) : 0U);
  return prefix;
}

}  // namespace

void TGameFileCollection::InsertAll(std::vector<TGameFileRec> items) {
  std::vector<std::string> upper(items.size());
  std::vector<SortKey> keys(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    upper[i] = sys::ToUpperAscii(items[i].Name);
    keys[i] = SortKey{PrefixOf(upper[i]), i, KindOf(items[i])};
  }
  // Upper-cased names compare as unsigned bytes with a prefix first, as
  // CompareNames does; the raw names then order those equal in it.
  std::sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    if (const int c = upper[a.index].compare(upper[b.index]); c != 0) return c < 0;
    if (const int c = items[a.index].Name.compare(items[b.index].Name); c != 0) return c < 0;
    return a.index < b.index;
  });
  std::vector<TGameFileRec> sorted;
  sorted.reserve(items.size());
  for (const SortKey& k : keys) sorted.push_back(std::move(items[k.index]));
  tv::TSortedCollection<TGameFileRec>::InsertAll(std::move(sorted));
}

int TGameFileCollection::Compare(const TGameFileRec& key1, const TGameFileRec& key2) const {
  if (key1.Name == key2.Name) return 0;
  if (key1.Name == "..") return 1;
  if (key2.Name == "..") return -1;
  if (IsDir(key1) && !IsDir(key2)) return 1;
  if (IsDir(key2) && !IsDir(key1)) return -1;
  return CompareNames(key1.Name, key2.Name);
}

}  // namespace filedialogs
