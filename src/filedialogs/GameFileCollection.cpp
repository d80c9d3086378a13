#include "filedialogs/GameFileCollection.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/system/DirSearch.h"
#include "platform/system/NameCase.h"

namespace filedialogs {

namespace {

bool IsDir(const TGameFileRec& r) { return (r.Attr & sys::faDirectory) != 0; }

// An item's kind in Compare's order: file, directory, "..".
std::uint8_t KindOf(const TGameFileRec& r) {
  if (sys::IsParentEntry(r.Name)) return 2;
  return IsDir(r) ? 1 : 0;
}

// Upper-cased order first, byte-wise order between names equal in it; 0
// for equal names.
int CompareNames(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;  // most of a shared beginning
    const auto ca = static_cast<unsigned char>(sys::UpperAscii(a[i]));
    const auto cb = static_cast<unsigned char>(sys::UpperAscii(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int bytes = a.compare(b);
  return bytes == 0 ? 0 : (bytes < 0 ? -1 : 1);
}

// An item's place in Compare's order, made once per item: its kind and its
// name upper-cased; between equal ones the name itself, then the index, so
// that the first of equal names stays first.
struct SortKey {
  std::uint8_t kind;
  std::string upper;
};

}  // namespace

void TGameFileCollection::InsertAll(std::vector<TGameFileRec> items) {
  std::vector<SortKey> keys;
  keys.reserve(items.size());
  for (const TGameFileRec& r : items) keys.push_back(SortKey{KindOf(r), sys::ToUpperAscii(r.Name)});
  // The indexes are sorted, not the keys: four bytes a move.
  std::vector<std::uint32_t> order(items.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    const SortKey& ka = keys[a];
    const SortKey& kb = keys[b];
    if (ka.kind != kb.kind) return ka.kind < kb.kind;
    if (const int c = ka.upper.compare(kb.upper); c != 0) return c < 0;
    if (const int c = items[a].Name.compare(items[b].Name); c != 0) return c < 0;
    return a < b;
  });
  std::vector<TGameFileRec> sorted;
  sorted.reserve(items.size());
  for (const std::uint32_t i : order) sorted.push_back(std::move(items[i]));
  tv::TSortedCollection<TGameFileRec>::InsertAll(std::move(sorted));
}

int TGameFileCollection::Compare(const TGameFileRec& key1, const TGameFileRec& key2) const {
  // Equal names are equal whatever their kind (a search key has a kind of
  // its own choosing).
  const std::uint8_t kind1 = KindOf(key1);
  const std::uint8_t kind2 = KindOf(key2);
  if (kind1 != kind2 && key1.Name != key2.Name) return kind1 < kind2 ? -1 : 1;
  return CompareNames(key1.Name, key2.Name);
}

}  // namespace filedialogs
