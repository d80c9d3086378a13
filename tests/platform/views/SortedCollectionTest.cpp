#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/views/Collections.h"

namespace {

using tv::TSortedCollection;
using tv::TStringCollection;

// Orders pairs by their first member only, so that entries with equal keys
// stay distinguishable by the second.
class ByKey : public TSortedCollection<std::pair<int, char>> {
 public:
  using TSortedCollection::TSortedCollection;
  int Compare(const std::pair<int, char>& a, const std::pair<int, char>& b) const override {
    return a.first - b.first;
  }
};

TEST(SortedCollectionTest, SearchGivesFirstEqualEntryOrInsertionPoint) {
  TSortedCollection<int> c(true);
  for (int v : {30, 10, 20, 20, 40}) c.Insert(v);
  ASSERT_EQ(c.Items(), (std::vector<int>{10, 20, 20, 30, 40}));
  struct Case {
    int key;
    bool found;
    std::size_t index;
  };
  for (const Case& k : {Case{5, false, 0}, Case{10, true, 0}, Case{15, false, 1}, Case{20, true, 1},
                        Case{25, false, 3}, Case{40, true, 4}, Case{45, false, 5}}) {
    std::size_t index = 99;
    EXPECT_EQ(c.Search(k.key, index), k.found) << k.key;
    EXPECT_EQ(index, k.index) << k.key;
  }
}

TEST(SortedCollectionTest, DuplicatesGoAfterEqualEntriesInInsertionOrder) {
  ByKey c(true);
  for (auto e : {std::pair{2, 'a'}, {1, 'b'}, {2, 'c'}, {3, 'd'}, {2, 'e'}, {1, 'f'}}) c.Insert(e);
  std::string order;
  for (const auto& e : c) order += e.second;
  EXPECT_EQ(order, "bfaced");
}

TEST(SortedCollectionTest, WithoutDuplicatesAnEqualEntryIsRefused) {
  ByKey c;
  EXPECT_EQ(c.Insert({1, 'a'}), 0u);
  EXPECT_EQ(c.Insert({1, 'b'}), ByKey::npos);
  ASSERT_EQ(c.Count(), 1u);
  EXPECT_EQ(c[0].second, 'a');
}

// InsertAll ends as inserting the items one by one would: also when they
// come already in order (which it does not sort again), with equal keys
// among them, or with keys the collection holds already.
TEST(SortedCollectionTest, InsertAllEndsAsInsertOneByOne) {
  using Items = std::vector<std::pair<int, char>>;
  struct Case {
    const char* what;
    Items held, added;
  } const cases[] = {
      {"unordered", {}, {{3, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}}},
      {"rising", {}, {{1, 'a'}, {2, 'b'}, {3, 'c'}}},
      {"in order with equal keys", {}, {{1, 'a'}, {1, 'b'}, {2, 'c'}, {2, 'd'}}},
      {"rising over held keys", {{2, 'x'}, {4, 'y'}}, {{1, 'a'}, {2, 'b'}, {3, 'c'}, {4, 'd'}}},
      {"unordered over held keys", {{2, 'x'}}, {{2, 'a'}, {1, 'b'}, {2, 'c'}}},
  };
  for (const Case& k : cases) {
    for (const bool duplicates : {false, true}) {
      SCOPED_TRACE(std::string(k.what) + (duplicates ? ", duplicates" : ", no duplicates"));
      ByKey one(duplicates), all(duplicates);
      for (const auto& e : k.held) {
        one.Insert(e);
        all.Insert(e);
      }
      for (const auto& e : k.added) one.Insert(e);
      all.InsertAll(k.added);
      EXPECT_EQ(all.Items(), one.Items());
    }
  }
}

TEST(SortedCollectionTest, StringsSortByUnsignedBytes) {
  TStringCollection c;
  for (const char* s : {"\xE9 Skirmisher", "\x01 Light", "b", "B", "\x0B Siege"}) c.Insert(s);
  EXPECT_EQ(c.Items(), (std::vector<std::string>{"\x01 Light", "\x0B Siege", "B", "b", "\xE9 Skirmisher"}));
}

// A comparison that never reports equality places each newcomer after
// every entry that compares smaller: here, after all entries (insertion order).
TEST(SortedCollectionTest, ComparisonThatPutsNewcomersLastKeepsInsertionOrder) {
  class Last : public TSortedCollection<std::string> {
    int Compare(const std::string&, const std::string&) const override { return -1; }
  } c;
  for (const char* s : {"b", "a", "b", "c"}) c.Insert(s);
  EXPECT_EQ(c.Items(), (std::vector<std::string>{"b", "a", "b", "c"}));
}

}  // namespace
