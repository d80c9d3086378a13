#include "filedialogs/GameFileCollection.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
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

constexpr std::size_t kKinds = 3;

// Upper-cased order first, byte-wise order between names equal in it; 0
// for equal names. The bytes before from are known to be alike upper-cased.
int CompareNames(const std::string& a, const std::string& b, std::size_t from = 0) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = from; i < n; ++i) {
    if (a[i] == b[i]) continue;  // most of a shared beginning
    const auto ca = static_cast<unsigned char>(sys::UpperAscii(a[i]));
    const auto cb = static_cast<unsigned char>(sys::UpperAscii(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int bytes = a.compare(b);
  return bytes == 0 ? 0 : (bytes < 0 ? -1 : 1);
}

// An item's place among the items of its kind: its name's PrefixOf, then
// its index, so that most items are ordered as numbers and the first of
// equal names stays first.
using SortKey = std::pair<std::uint64_t, std::size_t>;

constexpr std::size_t kPrefixBytes = 8;

// The first eight bytes of name upper-cased, as a big-endian number padded
// with NULs (which no name holds): two names in this order are in
// CompareNames' order, unless the numbers are equal.
std::uint64_t PrefixOf(const std::string& name) {
  std::uint64_t x = 0;
  if (name.size() >= kPrefixBytes) std::memcpy(&x, name.data(), kPrefixBytes);
  else std::memcpy(&x, name.data(), name.size());
  if constexpr (std::endian::native == std::endian::little) x = __builtin_bswap64(x);
  // All eight upper-cased at once: a byte from 'a' to 'z' loses 0x20. The
  // sums set a byte's top bit where its low seven bits reach 'a', and where
  // they pass 'z'; a byte with its own top bit set is no letter.
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  const std::uint64_t low7 = x & (0x7F * kOnes);
  const std::uint64_t fromA = low7 + (0x80 - 'a') * kOnes;
  const std::uint64_t pastZ = low7 + (0x80 - 'z' - 1) * kOnes;
  const std::uint64_t lower = fromA & ~pastZ & ~x & (0x80 * kOnes);
  return x - (lower >> 2);
}

// Sorts keys by their numbers, keeping the order of equal ones: a byte at
// a time from the lowest, each pass a count and a copy into the other
// buffer; a byte that every key has alike takes no pass.
void SortByPrefix(SortKey* keys, std::size_t n, std::vector<SortKey>& scratch) {
  if (n < 2) return;
  std::array<std::array<std::size_t, 256>, 8> counts{};
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t b = 0; b < 8; ++b) ++counts[b][(keys[i].first >> (8 * b)) & 0xFF];
  scratch.resize(n);
  SortKey* from = keys;
  SortKey* to = scratch.data();
  for (std::size_t b = 0; b < 8; ++b) {
    std::array<std::size_t, 256>& places = counts[b];
    if (places[(from[0].first >> (8 * b)) & 0xFF] == n) continue;
    std::size_t sum = 0;
    for (std::size_t& c : places) sum += std::exchange(c, sum);
    for (std::size_t i = 0; i < n; ++i) to[places[(from[i].first >> (8 * b)) & 0xFF]++] = from[i];
    std::swap(from, to);
  }
  if (from != keys) std::copy(from, from + n, keys);
}

// Sorts the keys of one kind, given in the order of their items: by
// number, then the names alike in their first eight bytes by the rest.
void SortKind(const std::vector<TGameFileRec>& items, SortKey* first, SortKey* last, std::vector<SortKey>& scratch) {
  SortByPrefix(first, static_cast<std::size_t>(last - first), scratch);
  const auto byName = [&items](const SortKey& a, const SortKey& b) {
    const int c = CompareNames(items[a.second].Name, items[b.second].Name, kPrefixBytes);
    return c != 0 ? c < 0 : a.second < b.second;
  };
  for (SortKey* run = first; run != last;) {
    SortKey* end = run + 1;
    while (end != last && end->first == run->first) ++end;
    if (end - run > 1) std::sort(run, end, byName);
    run = end;
  }
}

// Puts items[keys[k].second] at place k for every k, moving each item once
// along the cycles of the permutation; the keys are spent on the way.
void Permute(std::vector<TGameFileRec>& items, std::vector<SortKey>& keys) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (keys[i].second == i) continue;
    TGameFileRec first = std::move(items[i]);
    std::size_t j = i;
    while (keys[j].second != i) {
      const std::size_t from = keys[j].second;
      items[j] = std::move(items[from]);
      keys[j].second = j;
      j = from;
    }
    items[j] = std::move(first);
    keys[j].second = j;
  }
}

}  // namespace

void TGameFileCollection::InsertAll(std::vector<TGameFileRec> items) {
  // The keys of each kind together, the kinds in Compare's order.
  std::array<std::size_t, kKinds + 1> begin{};
  for (const TGameFileRec& r : items) ++begin[KindOf(r) + 1U];
  for (std::size_t k = 1; k <= kKinds; ++k) begin[k] += begin[k - 1];
  std::array<std::size_t, kKinds> next{begin[0], begin[1], begin[2]};
  std::vector<SortKey> keys(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) keys[next[KindOf(items[i])]++] = SortKey{PrefixOf(items[i].Name), i};
  std::vector<SortKey> scratch;
  for (std::size_t k = 0; k < kKinds; ++k) SortKind(items, keys.data() + begin[k], keys.data() + begin[k + 1], scratch);
  Permute(items, keys);
  tv::TSortedCollection<TGameFileRec>::InsertAll(std::move(items));
}

int TGameFileCollection::Compare(const TGameFileRec& key1, const TGameFileRec& key2) const {
  // Equal names are equal whatever their kind (a search key has a kind of
  // its own choosing).
  const std::uint8_t kind1 = KindOf(key1);
  const std::uint8_t kind2 = KindOf(key2);
  if (kind1 != kind2 && key1.Name != key2.Name) return kind1 < kind2 ? -1 : 1;
  // Most names differ in their first eight bytes, compared as two numbers.
  const std::uint64_t prefix1 = PrefixOf(key1.Name);
  const std::uint64_t prefix2 = PrefixOf(key2.Name);
  if (prefix1 != prefix2) return prefix1 < prefix2 ? -1 : 1;
  return CompareNames(key1.Name, key2.Name, kPrefixBytes);
}

}  // namespace filedialogs
