#pragma once
// Sorted collections: a vector kept in the order of a comparison. Search is a
// binary search that also gives the place where a missing key would go.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tv {

template <typename T>
class TSortedCollection {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  TSortedCollection() = default;
  explicit TSortedCollection(bool allowDuplicates) : duplicates(allowDuplicates) {}
  virtual ~TSortedCollection() = default;
  TSortedCollection(const TSortedCollection&) = default;
  TSortedCollection& operator=(const TSortedCollection&) = default;

  // Negative when a goes before b, zero when they are equal, positive after.
  // The default is the order of <; a type without one must override.
  virtual int Compare(const T& a, const T& b) const {
    if constexpr (requires { a < b; }) {
      return a < b ? -1 : (b < a ? 1 : 0);
    } else {
      return 0;
    }
  }

  // True with index at the first entry equal to key; false with index at the
  // place where key would be inserted to keep the order.
  bool Search(const T& key, std::size_t& index) const {
    std::size_t lo = 0;
    std::size_t hi = items_.size();
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      if (Compare(items_[mid], key) < 0) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    index = lo;
    return lo < items_.size() && Compare(items_[lo], key) == 0;
  }

  // Inserts item at its sorted place and returns its index. An item equal to
  // an entry already present goes after all equal entries when duplicates is
  // true, and is refused (npos) when it is false.
  std::size_t Insert(T item) {
    std::size_t index = 0;
    if (Search(item, index)) {
      if (!duplicates) return npos;
      while (index < items_.size() && Compare(items_[index], item) == 0) ++index;
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    return index;
  }

  // Inserts every item as Insert would, one by one, but sorts once: for
  // filling a collection with many items. Items already in order (as a
  // subclass with a cheaper key may put them) are not sorted again.
  void InsertAll(std::vector<T> items) {
    const auto less = [this](const T& a, const T& b) { return Compare(a, b) < 0; };
    const std::size_t before = items_.size();
    if (before == 0) {
      items_ = std::move(items);
    } else {
      for (T& item : items) items_.push_back(std::move(item));
    }
    const auto mid = items_.begin() + static_cast<std::ptrdiff_t>(before);
    // Without duplicates, new items in strictly rising order into an empty
    // collection need neither the sort nor the removal of equal ones.
    const bool rising = !duplicates && std::adjacent_find(mid, items_.end(), [this](const T& a, const T& b) {
                                         return Compare(a, b) >= 0;
                                       }) == items_.end();
    if (!rising && !std::is_sorted(mid, items_.end(), less)) std::stable_sort(mid, items_.end(), less);
    std::inplace_merge(items_.begin(), mid, items_.end(), less);
    if (!duplicates && !(rising && before == 0))
      items_.erase(std::unique(items_.begin(), items_.end(),
                               [this](const T& a, const T& b) { return Compare(a, b) == 0; }),
                   items_.end());
  }

  std::size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  const T& At(std::size_t index) const { return items_.at(index); }
  const T& operator[](std::size_t index) const { return items_[index]; }
  const std::vector<T>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool duplicates = false;

 private:
  std::vector<T> items_;
};

// Strings in byte-wise order: std::string compares its characters as
// unsigned bytes, so CP437 glyphs above 127 sort after ASCII.
class TStringCollection : public TSortedCollection<std::string> {
 public:
  using TSortedCollection::TSortedCollection;
  int Compare(const std::string& a, const std::string& b) const override { return a.compare(b); }
};

}  // namespace tv
