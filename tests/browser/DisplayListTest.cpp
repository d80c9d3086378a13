// The browser's list: the seven orders with their ties, and the class filter.
#include <gtest/gtest.h>

#include "BrowserFixture.h"
#include "browser/DisplayList.h"

namespace browsertest {
namespace {

using namespace browser;

TEST_F(BrowserTest, EachOrderWithItsTies) {
  struct Case {
    std::uint16_t sortBy;
    std::uint16_t filter;
    // By melee the archers come as 9, 7, 7 and 0; Bowmen and Knight tie at 7, and the name puts
    // Bowmen first.
    std::vector<int> records;
  } const cases[] = {
      {kSortDescription, 0, ExpectedOrder(kSortDescription)},
      {kSortMelee, 0, ExpectedOrder(kSortMelee)},
      {kSortMissile, 0, ExpectedOrder(kSortMissile)},
      {kSortSkirmish, 0, ExpectedOrder(kSortSkirmish)},
      {kSortArmor, 0, ExpectedOrder(kSortArmor)},
      {kSortMovement, 0, ExpectedOrder(kSortMovement)},
      {kSortGrade, 0, ExpectedOrder(kSortGrade)},
      {kSortDescription, kArcherFilter, {2, 1, 0, 10}},
      {kSortMelee, kArcherFilter, {0, 2, 1, 10}},
      {kSortGrade, kSkyHunterFilter, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "order " << c.sortBy << ", filter " << c.filter);
    const auto list = BuildDisplayList(c.sortBy, c.filter);
    EXPECT_EQ(Records(*list), c.records);
    // Building a list also stores its order and class filter in the browser's state, so a call
    // with other arguments changes what the browser remembers.
    EXPECT_EQ(BrowserSortBy, c.sortBy);
    EXPECT_EQ(BrowserClassFilter, c.filter);
  }
}

TEST_F(BrowserTest, EntriesAreWholeTypeKeys) {
  const auto list = BuildDisplayList(kSortDescription, 0);
  // Filter 0 drops no type. The equal size also guards the access to the first and last entries
  // below.
  ASSERT_EQ(list->size(), gamedata::EquipmentTable.Keys.size());
  EXPECT_EQ((*list)[0], "\x01 Militia              4");
  // The type without a name still gets a full key: its glyph, blanks in place of the name, and the
  // record number.
  EXPECT_EQ(list->back(), "\xE9                     11");
}

}  // namespace
}  // namespace browsertest
