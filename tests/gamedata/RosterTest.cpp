/*
 * Checks how the reader turns unit slots into the two players' rosters and where the hero and
 * volunteer categories begin. Each case replaces the units, slot counts and category counts of
 * SmallGame, goes through a file and ReadGame, and compares the names in order. The boundaries are
 * roster indices, not slot numbers, so an unnamed slot shifts them, and an unnamed boundary slot
 * leaves its boundary unset. UnitCategory is then asked about each roster entry of player 1.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "GameSpecs.h"
#include "ScratchDir.h"
#include "gamedata/ReadGame.h"

namespace gamedatatest {
namespace {

using gamedata::SavedGame;
using gamedata::TUnitCategory;
using Names = std::vector<std::string>;

struct Side {
  std::uint8_t slots;
  std::uint16_t regular, heroes;
  std::vector<std::pair<int, std::string>> named;  // slot, name
};

struct RosterCase {
  const char* name;
  Side p1, p2;
  Names roster1, roster2;
  // Positions in roster1, or kNone when the slot that starts the category is unnamed or beyond the
  // slot count.
  std::uint16_t firstHero1, firstVolunteer1;
  std::string categories1;  // R, H, V per roster entry of player 1
};

constexpr std::uint16_t kNone = gamedata::kNoIndex;

// In the second case, 2 regulars and 2 heroes put the boundaries at slots 2 and 4. Slot 2 is
// unnamed, so no hero index is set and D in slot 3 counts as regular; E in slot 4 has roster index
// 3 and starts the volunteers. Where both boundaries fall on one entry, as with a hero count of 0,
// volunteer wins.
const RosterCase kCases[] = {
    {"categories by slot",
     {6, 2, 2, {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {5, "F"}}},
     {1, 0, 0, {{0, "Z"}}},
     {"A", "B", "C", "D", "E", "F"}, {"Z"}, 2, 4, "RRHHVV"},
    {"empty first hero slot stays 999",
     {6, 2, 2, {{0, "A"}, {1, "B"}, {3, "D"}, {4, "E"}}},
     {0, 0, 0, {}},
     {"A", "B", "D", "E"}, {}, kNone, 3, "RRRV"},
    {"empty first volunteer slot stays 999",
     {6, 1, 2, {{0, "A"}, {1, "B"}, {2, "C"}, {4, "E"}}},
     {0, 0, 0, {}},
     {"A", "B", "C", "E"}, {}, 1, kNone, "RHHH"},
    {"a hero count of 0 makes the boundary slot a volunteer",
     {4, 2, 0, {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}}},
     {0, 0, 0, {}},
     {"A", "B", "C", "D"}, {}, 2, 2, "RRVV"},
    {"equal names appear in file order",
     {3, 5, 0, {{0, "Twin"}, {1, "Twin"}, {2, "Twin"}}},
     {2, 5, 0, {{1, "Twin"}}},
     {"Twin", "Twin", "Twin"}, {"Twin"}, kNone, kNone, "RRR"},
    {"named slots beyond the slot count are left out",
     {2, 0, 1, {{0, "A"}, {1, "B"}, {2, "Beyond"}, {99, "Last"}}},
     {0, 0, 0, {{0, "Hidden"}}},
     {"A", "B"}, {}, 0, 1, "HV"},
    {"all hundred slots",
     {100, 100, 0, {{0, "First"}, {50, "Mid"}, {99, "Last"}}},
     {100, 0, 100, {{99, "Hero"}}},
     {"First", "Mid", "Last"}, {"Hero"}, kNone, kNone, "RRR"},
};

class RosterTest : public CleanState, public ::testing::WithParamInterface<RosterCase> {};

TEST_P(RosterTest, FollowsTheSlotsAndCategoryBoundaries) {
  const RosterCase& c = GetParam();
  fixtures::GameSpec spec = SmallGame();
  // SmallGame's own units would otherwise mix with the case's names.
  spec.units.clear();
  spec.slotsP1 = c.p1.slots;
  spec.regularP1 = c.p1.regular;
  spec.heroP1 = c.p1.heroes;
  spec.slotsP2 = c.p2.slots;
  spec.regularP2 = c.p2.regular;
  spec.heroP2 = c.p2.heroes;
  // The players' records alternate: slot 3 is record 6 for player 1 and record 7 for player 2.
  for (const auto& [slot, name] : c.p1.named) spec.units.push_back(Unit(2 * slot, name));
  for (const auto& [slot, name] : c.p2.named) spec.units.push_back(Unit(2 * slot + 1, name));
  ASSERT_EQ(gamedata::ReadGame(dir_.Put("R.SAV", fixtures::BuildGame(spec).bytes), SavedGame).Status,
            gamedata::LoadStatus::Ok);

  EXPECT_EQ(SavedGame.Rosters[0], c.roster1);
  EXPECT_EQ(SavedGame.Rosters[1], c.roster2);
  EXPECT_EQ(SavedGame.FirstHeroIndex[0], c.firstHero1);
  EXPECT_EQ(SavedGame.FirstVolunteerIndex[0], c.firstVolunteer1);
  std::string categories;
  for (std::size_t i = 0; i < SavedGame.Rosters[0].size(); ++i) {
    switch (gamedata::UnitCategory(SavedGame, 0, i)) {
      case TUnitCategory::Regular: categories += 'R'; break;
      case TUnitCategory::Hero: categories += 'H'; break;
      case TUnitCategory::Volunteer: categories += 'V'; break;
    }
  }
  EXPECT_EQ(categories, c.categories1);
  for (int p = 0; p < 2; ++p) {
    for (std::size_t i = 0; i < SavedGame.Rosters[p].size(); ++i) {
      // RosterSlots holds byte offsets into the unit table. Divided by the record size they give
      // the record number, whose parity must match the player.
      EXPECT_EQ(SavedGame.RosterSlots[p][i] % gamedata::kUnitRecordSize, 0u);
      EXPECT_EQ(SavedGame.RosterSlots[p][i] / gamedata::kUnitRecordSize % 2, static_cast<unsigned>(p));
      EXPECT_EQ(gamedata::UnitNameOf(gamedata::RosterUnit(SavedGame, p, i)), SavedGame.Rosters[p][i]);
    }
    // The selection starts at 0 even when the roster is empty.
    EXPECT_EQ(SavedGame.RosterSelection[p], 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RosterTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RosterCase>& param) {
                           // GoogleTest does not accept spaces in parameter names, so they become
                           // underscores; the resulting names must stay unique. The cast is needed
                           // because isalnum is undefined for negative char values.
                           std::string n;
                           for (const char* p = param.param.name; *p; ++p)
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

}  // namespace
}  // namespace gamedatatest
