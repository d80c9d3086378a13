/*
 * Builds saved games from specs, reads them through ReadGame and compares the result with the
 * spec, with the positions the builder reported and with the raw bytes. File length decides much
 * of the outcome: the expected end itself loads, one byte more is play-by-mail, and a file that is
 * too short is a read error. The remaining tests pin the position arithmetic at its 32-bit limit
 * and show that a failed read does not disturb the game already held in SavedGame.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "GameSpecs.h"
#include "ScratchDir.h"
#include "gamedata/GameLayout.h"
#include "gamedata/ReadGame.h"
#include "platform/system/File.h"

namespace gamedatatest {
namespace {

using gamedata::LoadStatus;
using gamedata::SavedGame;

class ReadGameTest : public CleanState {
 protected:
  // Goes through a real file and fills the global SavedGame, which the tests then inspect; a
  // second call replaces what the first one loaded.
  gamedata::LoadResult Read(const fixtures::BuiltGame& built, const std::string& name = "GAME1.SAV") {
    return gamedata::ReadGame(dir_.Put(name, built.bytes), SavedGame);
  }
};

struct Shape {
  const char* name;
  bool campaign;
  std::uint16_t dim1, dim2, aux;
  // Bytes added to or, when negative, taken from the file's regular length.
  std::int64_t delta;
};

TEST_F(ReadGameTest, TheImageHoldsWhatTheFixturePlaced) {
  // The last shape is the shortest length that still loads: 426 bytes missing is accepted here,
  // 427 is a read error in DamagedOrShortFilesAreReadErrors.
  const Shape shapes[] = {
      {"campaign", true, 6, 5, 3, 0},        {"scenario", false, 6, 5, 3, 0},
      {"no map cells", true, 0, 40, 3, 0},   {"large map", false, 180, 160, 3, 0},
      {"no aux records", true, 6, 5, 0, 0},  {"many aux records", false, 6, 5, 2000, 0},
      {"shorter", true, 6, 5, 3, -200},      {"426 bytes short", false, 6, 5, 3, -426},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    // Without the reset, values left by the previous shape could satisfy the checks, since the
    // shapes share most of their spec.
    gamedata::ResetSavedGame();
    fixtures::GameSpec spec = SmallGame(shape.campaign);
    spec.mapDim1 = shape.dim1;
    spec.mapDim2 = shape.dim2;
    spec.auxCount = shape.aux;
    spec.lengthDelta = shape.delta;
    const fixtures::BuiltGame built = fixtures::BuildGame(spec);
    ASSERT_EQ(Read(built).Status, LoadStatus::Ok);

    const auto& g = SavedGame;
    EXPECT_EQ(g.GameTitle, spec.title);
    EXPECT_EQ(g.UnitTablePos, built.at.unitTablePos);
    EXPECT_EQ(g.TurnBlockPos, built.at.turnBlockPos);
    EXPECT_EQ(g.GoldBlockPos, built.at.goldBlockPos);
    EXPECT_EQ(g.CharacterBlockPos, built.at.characterBlockPos);
    EXPECT_EQ(g.ExpectedEnd, built.at.expectedEnd);
    EXPECT_EQ(g.FileSize, built.bytes.size());
    EXPECT_EQ(g.CurrentTurn, spec.currentTurn);
    EXPECT_EQ(g.TurnLimit, spec.turnLimit);
    EXPECT_EQ(g.UnitSlotsP1, spec.slotsP1);
    EXPECT_EQ(g.UnitSlotsP2, spec.slotsP2);
    EXPECT_EQ(g.GoldP1, spec.goldP1);
    EXPECT_EQ(g.GoldP2, spec.goldP2);
    // In a file far shorter than its expected end the category counts,
    // counted from the end, lie over the grades; the grades are as stored.
    EXPECT_EQ(0, std::memcmp(g.ResearchGrades.data(), &built.bytes[built.at.goldBlockPos + 8],
                             g.ResearchGrades.size()));
    // Of the shapes above, the one with -426 skips this comparison; the one with -200 still makes
    // it.
    if (shape.delta > -400) {
      EXPECT_EQ(g.ResearchGrades, spec.researchGrades);
    }
    EXPECT_EQ(g.ResearchFunding, spec.funding);
    EXPECT_EQ(g.DifficultyLevel, spec.difficultyLevel);
    EXPECT_EQ(g.DifficultyGold, spec.difficultyGold);
    EXPECT_EQ(g.RegularCountP1, spec.regularP1);
    EXPECT_EQ(g.RegularCountP2, spec.regularP2);
    EXPECT_EQ(g.HeroCountP1, spec.heroP1);
    EXPECT_EQ(g.HeroCountP2, spec.heroP2);
    EXPECT_EQ(g.IsCampaign, spec.campaign);
    EXPECT_EQ(0, std::memcmp(g.CharacterBlock.data(), &built.bytes[built.at.characterBlockPos],
                             g.CharacterBlock.size()));
    // The second 30-byte name field of the block, hence offset 30.
    EXPECT_EQ(gamedata::NameFieldToStr(g.CharacterBlock.data() + 30, 30), spec.characterP2);
    EXPECT_EQ(0, std::memcmp(g.UnitTable.data(), &built.bytes[built.at.unitTablePos],
                             gamedata::kUnitTableSize));
    EXPECT_EQ(0, std::memcmp(g.UnitTable.data(), g.UnitTableCopy.data(), gamedata::kUnitTableSize));

    // Record 5 is odd, so it is slot 2 of player 2 and Unit sets its moved value to 5 % 2 = 1.
    const gamedata::TUnitRecord& u = g.UnitTable[5];
    const fixtures::UnitSpec expected = Unit(5, "Vurm's Eye");
    EXPECT_EQ(gamedata::UnitNameOf(u), expected.name);
    EXPECT_EQ(u.Column, expected.column);
    EXPECT_EQ(u.Row, expected.row);
    EXPECT_EQ(u.TypeIndex, expected.typeIndex);
    EXPECT_EQ(u.Experience, expected.experience);
    EXPECT_EQ(u.Kills, expected.kills);
    EXPECT_EQ(u.MagicItem, expected.magicItem);
    EXPECT_EQ(u.Morale, expected.morale);
    EXPECT_EQ(u.Dead, expected.dead);
    EXPECT_EQ(u.Wounds, expected.wounds);
    EXPECT_EQ(u.Status, expected.status);
    EXPECT_TRUE(gamedata::IsMoved(u));
    // SmallGame names records 0, 2, 4, 6 and 10 for player 1 and 1, 3 and 5 for player 2; the
    // unnamed slots do not appear.
    EXPECT_EQ(g.Rosters[0].size(), 5u);
    EXPECT_EQ(g.Rosters[1].size(), 3u);
  }
}

TEST_F(ReadGameTest, OneByteBeyondTheExpectedEndIsPlayByMail) {
  fixtures::GameSpec spec = SmallGame();
  spec.lengthDelta = 1;
  EXPECT_EQ(Read(fixtures::BuildGame(spec)).Status, LoadStatus::PlayByMail);
  spec.lengthDelta = 5000;
  EXPECT_EQ(Read(fixtures::BuildGame(spec)).Status, LoadStatus::PlayByMail);
}

TEST_F(ReadGameTest, DamagedOrShortFilesAreReadErrors) {
  struct Case {
    const char* name;
    fixtures::Bytes bytes;
  };
  fixtures::GameSpec overlapping = SmallGame(false);
  overlapping.lengthDelta = -427;  // the funding would reach into the character block
  fixtures::GameSpec noDifficulty = SmallGame(false);
  noDifficulty.lengthDelta = -584;  // the difficulty gold byte lies past the end
  fixtures::Bytes hugeHeader(fixtures::BuildGame(SmallGame()).bytes);
  // Both 16-bit map sizes become 65535, a product that ComputeAnchors refuses.
  hugeHeader[31] = hugeHeader[32] = hugeHeader[33] = hugeHeader[34] = 0xFF;
  fixtures::Bytes truncated = fixtures::BuildGame(SmallGame()).bytes;
  truncated.resize(truncated.size() / 2);

  const Case cases[] = {
      {"empty", {}},
      {"header cut", fixtures::Bytes(196, 0x20)},
      {"funding over the character block", fixtures::BuildGame(overlapping).bytes},
      {"too short for the difficulty bytes", fixtures::BuildGame(noDifficulty).bytes},
      {"map beyond any file", hugeHeader},
      {"half a file", truncated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gamedata::ReadGame(dir_.Put("BAD.SAV", c.bytes), SavedGame).Status,
              LoadStatus::ReadError);
    // No read in this test succeeds, so a filled roster would mean that a rejected file had been
    // stored in part.
    EXPECT_TRUE(SavedGame.Rosters[0].empty());
  }
}

TEST_F(ReadGameTest, AnchorsAreExactAndRefuseToWrap) {
  // A zero in one dimension leaves no cells whatever the other one is, so the positions are the
  // bare fixed offsets.
  const gamedata::TGameAnchors none = gamedata::ComputeAnchors(0, 17, 0);
  EXPECT_EQ(none.AuxCountPos, 139u);
  EXPECT_EQ(none.UnitTablePos, 141u);
  EXPECT_EQ(none.GoldBlockPos, none.TurnBlockPos + 14);
  EXPECT_TRUE(none.Valid);
  // 3 x 4 = 12 cells take 19 bytes each before the auxiliary count, 139 + 228 = 367. Two bytes of
  // count and two records of 30 bytes put the unit table at 429. Another 2 bytes per cell, 24 in
  // all, lie between the turn and gold blocks.
  const gamedata::TGameAnchors some = gamedata::ComputeAnchors(3, 4, 2);
  EXPECT_EQ(some.AuxCountPos, 139u + 19 * 12);
  EXPECT_EQ(some.UnitTablePos, some.AuxCountPos + 2 + 60);
  EXPECT_EQ(some.GoldBlockPos, some.TurnBlockPos + 24 + 14);
  EXPECT_EQ(some.ExpectedEnd, some.CharacterBlockPos + 1322);
  // 19 x 65535 x 65535 does not fit 32 bits: the game's arithmetic would wrap.
  EXPECT_FALSE(gamedata::ComputeAnchors(65535, 65535, 65535).Valid);
  // The limit comes from all 21 bytes per cell, not the first 19. 21 x 65535 x 3120 = 4293853200
  // lies below 4294967296 and leaves room for the fixed blocks; with 3121 the cells alone give
  // 4295229435.
  EXPECT_TRUE(gamedata::ComputeAnchors(65535, 3120, 0).Valid);
  EXPECT_FALSE(gamedata::ComputeAnchors(65535, 3121, 0).Valid);
}

TEST_F(ReadGameTest, AFailedReadLeavesTheOpenGameAsItWas) {
  ASSERT_EQ(Read(fixtures::BuildGame(SmallGame()), "OPEN.SAV").Status, LoadStatus::Ok);
  fixtures::GameSpec other = SmallGame(false);
  other.title = "Other";
  const std::string path = dir_.Put("OTHER.SAV", fixtures::BuildGame(other).bytes);
  // The successful run is recorded on a scratch game, so SavedGame still holds OPEN.SAV when the
  // faults begin.
  const auto steps = StepsOf([&] {
    gamedata::TSavedGame scratch;
    ASSERT_EQ(gamedata::ReadGame(path, scratch).Status, LoadStatus::Ok);
  });
  // Open, identity, the one positioned read of the whole file, close.
  ASSERT_EQ(steps.size(), 4u);
  for (const FaultStep& step : steps) {
    SCOPED_TRACE(testing::Message() << OpName(step.op) << " #" << step.nth);
    // Clear the previous fault first, so that a single step fails in each round.
    sys::ClearFaults();
    sys::InjectFault(step.op, step.nth, sys::ioReadError);
    const gamedata::LoadResult r = gamedata::ReadGame(path, SavedGame);
    EXPECT_EQ(r.Status, step.op == sys::FaultOp::Open ? LoadStatus::OpenFailed
                                                       : LoadStatus::ReadError);
    EXPECT_EQ(r.Error, sys::ioReadError);
    // The title and roster of OPEN.SAV must survive a failure at any step, even at the close, when
    // the bytes have already been read.
    EXPECT_EQ(SavedGame.GameTitle, "Siege of Qarn Hollow");
    EXPECT_EQ(SavedGame.Rosters[0].size(), 5u);
  }
  // With no fault left, the failure below comes from the missing file itself.
  sys::ClearFaults();
  EXPECT_EQ(gamedata::ReadGame(dir_ / "MISSING.SAV", SavedGame).Status, LoadStatus::OpenFailed);
}

}  // namespace
}  // namespace gamedatatest
