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
// then the name as CompareNames orders it. The first eight bytes of the
// upper-cased name, as a big-endian number padded with NULs (which no name
// holds), order most names without a look at the strings; index breaks
// ties between equal names so that the first of them stays first.
struct SortKey {
  std::uint64_t prefix = 0;
  std::size_t index = 0;
  std::uint8_t kind = 0;
};

std::uint8_t KindOf(const TGameFileRec& r) {
  if (r.Name == "..") return 2;
  return IsDir(r) ? 1 : 0;
}

std::uint64_t PrefixOf(const std::string& name) {
  std::uint64_t prefix = 0;
  for (std::size_t i = 0; i < 8; ++i)
    prefix = (prefix << 8) | (i < name.size() ? static_cast<unsigned char>(sys::UpperAscii(name[i])) : 0U);
  return prefix;
}

// Puts items[order[k]] at place k for every k, moving each item once
// along the cycles of the permutation; order is spent on the way.
void Permute(std::vector<TGameFileRec>& items, std::vector<std::size_t>& order) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (order[i] == i) continue;
    TGameFileRec first = std::move(items[i]);
    std::size_t j = i;
    while (order[j] != i) {
      const std::size_t from = order[j];
      items[j] = std::move(items[from]);
      order[j] = j;
      j = from;
    }
    items[j] = std::move(first);
    order[j] = j;
  }
}

}  // namespace

void TGameFileCollection::InsertAll(std::vector<TGameFileRec> items) {
  std::vector<SortKey> keys(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) keys[i] = SortKey{PrefixOf(items[i].Name), i, KindOf(items[i])};
  std::sort(keys.begin(), keys.end(), [&items](const SortKey& a, const SortKey& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    const std::string& nameA = items[a.index].Name;
    const std::string& nameB = items[b.index].Name;
    if (nameA == nameB) return a.index < b.index;
    return CompareNames(nameA, nameB) < 0;
  });
  std::vector<std::size_t> order(keys.size());
  for (std::size_t k = 0; k < keys.size(); ++k) order[k] = keys[k].index;
  Permute(items, order);
  tv::TSortedCollection<TGameFileRec>::InsertAll(std::move(items));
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
