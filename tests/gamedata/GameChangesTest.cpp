// The field description and the changes between two games: every byte a
// save writes belongs to one field, and every byte an edit changes lies in
// a listed change.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "GameSpecs.h"
#include "ScratchDir.h"
#include "gamedata/GameChanges.h"
#include "gamedata/GameFields.h"
#include "gamedata/GameLayout.h"
#include "gamedata/GamePatch.h"
#include "gamedata/ReadGame.h"

namespace gamedatatest {
namespace {

using gamedata::GameWideValues;
using gamedata::TSavedGame;

// The values the editor's controls hold right after opening the game.
GameWideValues ShownValues(const TSavedGame& g) {
  GameWideValues v;
  // The cut shows for a title that fills all 29 bytes of its field: the "title of 29" case expects
  // 28 characters to be left, and lists the loss as made by the save, not as an edit.
  v.Title = g.GameTitle.substr(0, gamedata::kMaxNameLength);
  // Without a turn limit the turn is shown as 0 whatever the file holds, which is what the "no
  // turn limit" case below builds on.
  v.Turn = g.TurnLimit > 0 ? g.CurrentTurn : std::uint16_t{0};
  v.GoldP1 = g.GoldP1;
  v.GoldP2 = g.GoldP2;
  // The level is held as stored, not as a change line words it: the "difficulty" case sets 3 here
  // and expects the line to read 1.
  v.DifficultyLevel = g.DifficultyLevel;
  v.DifficultyGold = g.DifficultyGold;
  return v;
}

// Names indexes 0 to 6. From 7 on the name is empty and a change line falls back to the bare
// number, so the "type" case, going from 0 to 9, reads "Type 0 -> 9" after the field's own name.
std::string TypeName(unsigned index) { return index < 7 ? "Type " + std::to_string(index) : ""; }

// Lines with the arrow as "->", easier to read in a test.
std::vector<std::string> Lines(const std::vector<gamedata::TFieldChange>& changes) {
  std::vector<std::string> lines;
  for (const auto& c : changes) {
    std::string line = gamedata::ChangeLine(c);
    const auto arrow = line.find(gamedata::kChangeArrow);
    // Replaces a single byte, so this relies on the arrow being one character long; just the first
    // arrow in a line is turned.
    if (arrow != std::string::npos) line.replace(arrow, 1, "->");
    lines.push_back(line);
  }
  return lines;
}

class GameChangesTest : public CleanState {
 protected:
  // Goes through a real file, so the bytes a test compares against are those the reader kept in
  // File.Bytes. A failed read is reported but does not stop the test. Calls with the same name
  // write the same file again, which leaves games read earlier as they were, since they live in
  // memory.
  TSavedGame Read(const fixtures::GameSpec& spec, const char* name = "GAME1.SAV") {
    TSavedGame game;
    const std::string path = dir_.Put(name, fixtures::BuildGame(spec).bytes);
    EXPECT_EQ(gamedata::ReadGame(path, game).Status, gamedata::LoadStatus::Ok);
    return game;
  }

  // The changes from the file to the game as a save would write it.
  gamedata::TGameChanges Changes(const TSavedGame& g, const GameWideValues& v) {
    // The edits touch the decoded parts of g and leave g.File.Bytes alone, so one game can serve
    // as both sides below: its file bytes are the state before, the image the state after.
    image_ = gamedata::SaveImage(g, v);
    EXPECT_FALSE(image_.empty());
    return gamedata::GameChanges({&g, &g.File.Bytes}, {&g, &image_}, TypeName);
  }

  // The image of the latest Changes call. It is a member because the tests go on to pass it to
  // OtherBytes and HasChanges, so Changes has to run before those, and the next call overwrites
  // it.
  std::vector<std::uint8_t> image_;
};

// Collects the game-wide fields and the fields of each unit record, joins those that touch and
// compares the result with the ranges a save writes, joined the same way. A byte with no field, or
// a field outside the written ranges, makes the two lists differ; a byte in two fields fails the
// overlap check.
TEST_F(GameChangesTest, EveryByteASaveWritesBelongsToExactlyOneField) {
  struct Shape {
    bool campaign;
    std::int64_t delta;  // the file's size against its expected end
  };
  for (const Shape shape : {Shape{true, 0}, Shape{false, 0}, Shape{true, -300}}) {
    fixtures::GameSpec spec = SmallGame(shape.campaign);
    spec.lengthDelta = shape.delta;
    const TSavedGame g = Read(spec);
    const std::uint64_t size = g.File.Bytes.size();
    std::vector<gamedata::TByteRange> fields;
    for (const auto& f : gamedata::GameWideFields(g, size)) fields.push_back({f.Pos, f.Pos + f.Size});
    for (std::size_t r = 0; r < gamedata::kUnitCount; ++r)
      for (const auto& f : gamedata::UnitRecordFields()) {
        // Field positions in a unit record count from the record's start, so the same list serves
        // for each record once its position is added.
        const std::uint64_t pos = gamedata::UnitRecordPos(g, r) + f.Pos;
        fields.push_back({pos, pos + f.Size});
      }
    // The joining below looks at the last range only, so it needs the ranges in order of their
    // start.
    std::sort(fields.begin(), fields.end(), [](auto& a, auto& b) { return a.Begin < b.Begin; });
    std::vector<gamedata::TByteRange> written =
        gamedata::WriteRanges(g.UnitTablePos, g.TurnBlockPos, g.GoldBlockPos, g.CharacterBlockPos, size, g.IsCampaign);
    std::sort(written.begin(), written.end(), [](auto& a, auto& b) { return a.Begin < b.Begin; });
    // The fields, joined where they touch, are exactly the written ranges.
    std::vector<gamedata::TByteRange> joined;
    for (const auto& f : fields) {
      // Ranges end before their End byte: 10-12 and 12-15 touch and become 10-15, while 10-12 and
      // 11-15 share byte 11 and stop the test.
      ASSERT_TRUE(joined.empty() || f.Begin >= joined.back().End) << "fields overlap at " << f.Begin;
      if (!joined.empty() && f.Begin == joined.back().End)
        joined.back().End = f.End;
      else
        joined.push_back(f);
    }
    std::vector<gamedata::TByteRange> writtenJoined;
    // Written ranges may touch as well, and where one stops and the next starts is no matter here,
    // so they are joined before comparing.
    for (const auto& w : written) {
      if (!writtenJoined.empty() && w.Begin == writtenJoined.back().End)
        writtenJoined.back().End = w.End;
      else
        writtenJoined.push_back(w);
    }
    EXPECT_EQ(joined, writtenJoined) << "campaign " << shape.campaign << ", delta " << shape.delta;
    // Every field is named, and the game-wide ones each once.
    std::vector<std::string_view> names;
    for (const auto& f : gamedata::GameWideFields(g, size)) names.push_back(f.Name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    // A game outside a campaign has two game-wide fields fewer. The file 300 bytes short is a
    // campaign game and still has the full count.
    EXPECT_EQ(names.size(), gamedata::kGameWideFieldCount - (shape.campaign ? 0 : 2));
  }
}

TEST_F(GameChangesTest, EditsGiveTheirLines) {
  fixtures::GameSpec spec = SmallGame();
  // Records alternate between the players: slot s of player p, both counted from 0, is record 2 *
  // s + p. Record 12 is thus slot 6 of player 1, which the last case lists as "slot 7", without a
  // name.
  spec.units.push_back(Unit(12, "Ghost"));  // slot 6 of player 1, beyond its 6 slots
  // One above the limit of 599. The "nothing" case expects no line for it, so a value out of range
  // is listed only once an edit replaces it.
  spec.units[1].experience = 600;           // Tallow Pikes
  using Edit = std::function<void(TSavedGame&, GameWideValues&)>;
  struct Case {
    const char* what;
    Edit edit;
    std::vector<std::string> lines;
  };
  // Player and unit count from 0 here and from 1 in the lines: unit(g, 0, 2) is "Player 1, unit
  // 3". The return type is spelled out because a deduced one would drop the reference, and the
  // edits would go to a copy.
  const auto unit = [](TSavedGame& g, int player, std::size_t i) -> gamedata::TUnitRecord& {
    return gamedata::RosterUnit(g, player, i);
  };
  const Case cases[] = {
      {"nothing", [](TSavedGame&, GameWideValues&) {}, {}},
      {"gold", [](TSavedGame&, GameWideValues& v) { v.GoldP2 = 500; },
       {"Game: Gold player 2 -17 -> 500 (-17 is outside 0 to 99999)"}},
      {"title and turn",
       [](TSavedGame&, GameWideValues& v) {
         v.Title = "Qarn";
         v.Turn = 9;
       },
       {"Game: Title \"Siege of Qarn Hollow\" -> \"Qarn\"", "Game: Turn 7 -> 9"}},
      {"difficulty", [](TSavedGame&, GameWideValues& v) { v.DifficultyLevel = 3; }, {"Game: Difficulty Level -1 -> 1"}},
      {"morale", [&](TSavedGame& g, GameWideValues&) { unit(g, 0, 2).Morale = 33; },
       {"Player 1, unit 3 \"Moor Runners\": Morale 80 -> 33"}},
      {"experience clamped", [&](TSavedGame& g, GameWideValues&) { unit(g, 0, 1).Experience = 599; },
       {"Player 1, unit 2 \"Tallow Pikes\": Experience 600 -> 599 (600 is outside 0 to 599)"}},
      {"rename",
       [&](TSavedGame& g, GameWideValues&) {
         // The name is set in the record and in the roster, and the flag beside it. The flag is a
         // field of its own, so one rename gives two lines, both headed by the new name.
         gamedata::SetUnitName(unit(g, 1, 0), "Red");
         unit(g, 1, 0).NameEdited = 1;
         g.Rosters[1][0] = "Red";
       },
       {"Player 2, unit 1 \"Red\": Name edited No -> Yes", "Player 2, unit 1 \"Red\": Name \"Grey Host\" -> \"Red\""}},
      {"moved, status and item",
       [&](TSavedGame& g, GameWideValues&) {
         // The edits run moved, status, item, but the lines are expected as item, status, moved:
         // changes are listed by their position in the file, not in the order they were made.
         gamedata::SetMoved(unit(g, 1, 1), false);  // Ash Crawlers, record 3
         unit(g, 1, 1).Status = gamedata::kStatusBroken;
         unit(g, 1, 1).MagicItem = 0;
       },
       {"Player 2, unit 2 \"Ash Crawlers\": Item Magical Shield -> (None)",
        "Player 2, unit 2 \"Ash Crawlers\": Status Deployed -> Broken",
        "Player 2, unit 2 \"Ash Crawlers\": Moved Yes -> No"}},
      {"type", [&](TSavedGame& g, GameWideValues&) { unit(g, 0, 0).TypeIndex = 9; },
       {"Player 1, unit 1 \"Brennic Guard\": Type Type 0 -> 9"}},
      {"a moved byte the box does not show",
       [&](TSavedGame& g, GameWideValues&) { unit(g, 0, 0).MovedFlags[0] = 1; },
       {"Player 1, unit 1 \"Brennic Guard\": Moved 00 00 00 -> 01 00 00"}},
      {"characters",
       [](TSavedGame& g, GameWideValues&) {
         // The block starts with a 30-byte name for each player. From byte 64 each advantage has a
         // pair of bytes, player 1's first: 64 + 2 * 1 + 1 = 67 is player 2's Warlord, 64 + 2 * 2
         // = 68 player 1's General.
         gamedata::StrToNameField("Ann", g.CharacterBlock.data(), 30);
         g.CharacterBlock[64 + 2 * 1 + 1] = 0;  // player 2's Warlord
         g.CharacterBlock[64 + 2 * 2] = 1;      // player 1's General
       },
       {"Game: Player 1 character name \"Ostrelle\" -> \"Ann\"", "Game: Player 2 advantage Warlord Yes -> No",
        "Game: Player 1 advantage General No -> Yes"}},
      {"research", [](TSavedGame& g, GameWideValues&) { g.ResearchFunding[4 * 6 + 1] = 50; },
       {"Game: Research funding Sky Hunters/Magic 625 -> 50"}},
      {"a slot outside the roster", [](TSavedGame& g, GameWideValues&) { g.UnitTable[12].Morale = 1; },
       {"Player 1, slot 7: Morale 80 -> 1"}},
  };
  for (const Case& c : cases) {
    TSavedGame g = Read(spec);
    // Taken before the edit, so that whatever the case does not set is saved as the editor would
    // show it. The game is read anew for each case, so edits do not add up.
    GameWideValues v = ShownValues(g);
    c.edit(g, v);
    const gamedata::TGameChanges changes = Changes(g, v);
    EXPECT_EQ(Lines(changes.Changes), c.lines) << c.what;
    // Counts differing bytes that no field covers; an edit must not cause one.
    EXPECT_EQ(gamedata::OtherBytes({&g, &g.File.Bytes}, {&g, &image_}), 0u) << c.what;
    EXPECT_EQ(gamedata::HasChanges({&g, &g.File.Bytes}, {&g, &image_}), !c.lines.empty()) << c.what;
  }
}

TEST_F(GameChangesTest, WhatEverySaveWritesIsListedApart) {
  struct Case {
    const char* what;
    std::string title;
    std::uint8_t turn;
    std::string typedTitle;  // empty: as shown
    std::vector<std::string> saveMade;
    std::vector<std::string> changes;
  };
  // 29 bytes fill the title field: the text, its NUL and what lies behind.
  const std::string title = std::string("Fixture game\0", 13);
  // The title above is 13 bytes, 12 of text and a NUL that its explicit length keeps, so 16 zero
  // bytes fill the field of 29.
  const std::string clean = title + std::string(16, '\0');
  // Fills the field to its last byte, leaving no room for a NUL.
  const std::string long29(29, 'L');
  const Case cases[] = {
      {"bytes behind the title", title + "AB" + std::string(14, '\0'), 4, "",
       {"Game: Title (bytes behind its end) 41 42 -> 00 00"}, {}},
      {"turn 0", clean, 0, "", {"Game: Turn 0 -> 1"}, {}},
      {"title of 29", long29, 4, "", {"Game: Title \"" + long29 + "\" -> \"" + long29.substr(0, 28) + "\""}, {}},
      {"title typed", title + std::string(16, 'A'), 4, "New", {}, {"Game: Title \"Fixture game\" -> \"New\""}},
      {"nothing", clean, 4, "", {}, {}},
      // Without a turn limit the field shows 0 whatever the turn: a save
      // writes 1 over it, a change like any value held to its field.
      {"no turn limit", clean, 5, "", {}, {"Game: Turn 5 -> 1 (5 is outside 0 to 1)"}},
  };
  for (const Case& c : cases) {
    fixtures::GameSpec spec;
    spec.title = c.title;
    spec.currentTurn = c.turn;
    // The case is picked by its text, so renaming it in the table without changing this line would
    // leave its turn limit in place.
    if (std::string(c.what) == "no turn limit") spec.turnLimit = 0;
    TSavedGame g = Read(spec);
    GameWideValues v = ShownValues(g);
    // A typed title takes over the bytes behind the old one too: "title typed" has sixteen of them
    // and still expects nothing under SaveMade.
    if (!c.typedTitle.empty()) v.Title = c.typedTitle;
    const gamedata::TGameChanges changes = Changes(g, v);
    EXPECT_EQ(Lines(changes.SaveMade), c.saveMade) << c.what;
    EXPECT_EQ(Lines(changes.Changes), c.changes) << c.what;
    // What the save changes by itself does not count as a change: "turn 0" has a SaveMade line and
    // expects false here.
    EXPECT_EQ(gamedata::HasChanges({&g, &g.File.Bytes}, {&g, &image_}), !c.changes.empty()) << c.what;
  }
}

// Edits as the editor makes them, at random: every byte the save would
// change lies in a listed change, and every listed change changes a byte.
TEST_F(GameChangesTest, RandomEditsAreAllListed) {
  const TSavedGame base = Read(SmallGame());
  // The seed is fixed and the generator's sequence is set by the standard, so a round that fails
  // does so again on the next run.
  std::mt19937 rng(20270103);
  // Gives 0 to n - 1; n must be above 0, or the remainder is undefined.
  const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  using Edit = std::function<void(TSavedGame&, GameWideValues&)>;
  const std::vector<Edit> edits = {
      [&](TSavedGame& g, GameWideValues&) {
        auto& u = gamedata::RosterUnit(g, 0, static_cast<std::size_t>(pick(5)));
        // Lengths 1 to 28, so the name is never empty.
        gamedata::SetUnitName(u, std::string(static_cast<std::size_t>(1 + pick(28)), 'n'));
        u.NameEdited = 1;
      },
      [&](TSavedGame& g, GameWideValues&) { gamedata::SetMoved(gamedata::RosterUnit(g, 1, 0), pick(2) == 1); },
      [&](TSavedGame& g, GameWideValues&) {
        gamedata::RosterUnit(g, 0, 1).Morale = static_cast<std::uint8_t>(pick(101));
      },
      [&](TSavedGame& g, GameWideValues&) {
        gamedata::RosterUnit(g, 1, 2).Experience = static_cast<std::uint16_t>(pick(600));
      },
      [&](TSavedGame& g, GameWideValues&) {
        auto& u = gamedata::RosterUnit(g, 0, 3);
        u.Column = static_cast<std::uint16_t>(pick(65536));
        u.Row = static_cast<std::uint16_t>(pick(65536));
        u.Dead = static_cast<std::uint8_t>(pick(16));
        u.Wounds = static_cast<std::uint8_t>(pick(16));
      },
      [&](TSavedGame& g, GameWideValues&) {
        // The values have a gap at 3, so one is picked from a table and not as a number.
        const std::uint8_t statuses[] = {0, 1, 2, 4};
        gamedata::RosterUnit(g, 0, 4).Status = statuses[pick(4)];
      },
      [&](TSavedGame& g, GameWideValues&) {
        auto& u = gamedata::RosterUnit(g, 1, 1);
        // Types 0 to 6, those TypeName has a name for.
        u.TypeIndex = static_cast<std::uint16_t>(pick(7));
        u.MagicItem = static_cast<std::uint8_t>(pick(28));
      },
      [&](TSavedGame&, GameWideValues& v) { v.Title = std::string(static_cast<std::size_t>(pick(29)), 't'); },
      [&](TSavedGame&, GameWideValues& v) { v.Turn = static_cast<std::uint16_t>(pick(26)); },
      [&](TSavedGame&, GameWideValues& v) {
        v.GoldP1 = pick(100000);
        v.DifficultyGold = static_cast<std::uint16_t>(pick(5));
      },
      [&](TSavedGame& g, GameWideValues&) {
        g.ResearchFunding[static_cast<std::size_t>(pick(40))] = pick(1000);
      },
      [&](TSavedGame& g, GameWideValues&) {
        const int p = pick(2);
        gamedata::StrToNameField(std::string(static_cast<std::size_t>(pick(29)), 'c'),
                                 g.CharacterBlock.data() + 30 * p, 30);
        // The same p chooses the name and the advantage byte, so both belong to one player; the
        // bytes reached are 64 to 85.
        g.CharacterBlock[static_cast<std::size_t>(64 + 2 * pick(11) + p)] = static_cast<std::uint8_t>(pick(2));
      },
  };
  for (int round = 0; round < 300; ++round) {
    TSavedGame g = base;
    GameWideValues v = ShownValues(g);
    // One to five edits, which may hit the same field twice or set the value already there, so a
    // round can end with no change at all.
    for (int n = 1 + pick(5); n > 0; --n) edits[static_cast<std::size_t>(pick(static_cast<int>(edits.size())))](g, v);
    const gamedata::TGameChanges changes = Changes(g, v);
    // Sized by the image, which the Changes call above has just filled.
    std::vector<bool> listed(image_.size(), false);
    std::uint64_t last = 0;
    // Both lists count, since bytes the save changes by itself must be listed as well.
    for (const auto* list : {&changes.Changes, &changes.SaveMade})
      for (const auto& c : *list) {
        bool differs = false;
        for (std::uint64_t i = c.Pos; i < c.Pos + c.Size; ++i) {
          listed[i] = true;
          differs = differs || image_[i] != g.File.Bytes[i];
        }
        // A change may cover bytes that stay the same, but at least one of them has to differ.
        EXPECT_TRUE(differs) << "round " << round << ": " << gamedata::ChangeLine(c);
      }
    for (const auto& c : changes.Changes) {
      EXPECT_GE(c.Pos, last) << "round " << round << ": not in file order";
      last = c.Pos;
    }
    // Stops at the first byte that changes unlisted. Image and file are read at the same index, so
    // the file must be at least as long as the image.
    for (std::size_t i = 0; i < image_.size(); ++i)
      ASSERT_TRUE(listed[i] || image_[i] == g.File.Bytes[i]) << "round " << round << ": byte " << i << " not listed";
    EXPECT_EQ(gamedata::OtherBytes({&g, &g.File.Bytes}, {&g, &image_}), 0u);
    EXPECT_EQ(gamedata::HasChanges({&g, &g.File.Bytes}, {&g, &image_}), !changes.Changes.empty()) << round;
  }
}

TEST_F(GameChangesTest, GamesOfOtherLayoutsCompareFieldByField) {
  const fixtures::GameSpec a = SmallGame();
  fixtures::GameSpec b = SmallGame();
  b.mapDim1 = 9;  // every anchor moves
  b.goldP1 = 100;
  b.units[0].morale = 10;
  const TSavedGame ga = Read(a, "A.SAV");
  const TSavedGame gb = Read(b, "B.SAV");
  EXPECT_TRUE(gamedata::GameChanges({&ga, &ga.File.Bytes}, {&ga, &ga.File.Bytes}).Changes.empty());
  // Called directly, as the Changes helper compares one game with its own image; here each side
  // brings its own layout and bytes.
  const gamedata::TGameChanges changes = gamedata::GameChanges({&ga, &ga.File.Bytes}, {&gb, &gb.File.Bytes}, TypeName);
  // The fixture's filler depends on the position, so the bytes no value
  // shows and the empty slots differ too; of the values, only the two
  // edited.
  std::vector<gamedata::TFieldChange> values;
  // The search for "ytes" matches "Bytes" and "bytes" alike. A change with a player but no roster
  // index lies in a slot outside the roster.
  for (const auto& c : changes.Changes)
    if (gamedata::ChangeField(c).find("ytes") == std::string::npos && (c.Player < 0 || c.RosterIndex >= 0)) values.push_back(c);
  EXPECT_EQ(Lines(values),
            (std::vector<std::string>{"Player 1, unit 1 \"Brennic Guard\": Morale 80 -> 10",
                                      "Game: Gold player 1 4321 -> 100"}));
  ASSERT_FALSE(values.empty());
  // The position given is the one in the first game's file, where the unit's record comes first in
  // the table and its morale is byte 51.
  EXPECT_EQ(values[0].Pos, ga.UnitTablePos + 51);
  // The map and the other bytes no field holds differ, and the sizes.
  EXPECT_GT(gamedata::OtherBytes({&ga, &ga.File.Bytes}, {&gb, &gb.File.Bytes}), gb.File.Bytes.size() - ga.File.Bytes.size());
}

}  // namespace
}  // namespace gamedatatest
