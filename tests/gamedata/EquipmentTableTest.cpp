/*
 * Builds equipment files in memory, writes them to a scratch directory and reads them back with
 * ReadEquipmentTable. Most tests load into the global EquipmentTable and then check its records,
 * its sorted browser keys and its item names. The helpers that take only a key or a type index
 * look in that same global table, so a load has to come before they are called. The last test
 * reads into local tables instead, failing one file operation at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "ScratchDir.h"
#include "fixtures/Builder.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/NameTables.h"
#include "platform/system/File.h"

namespace gamedatatest {
namespace {

using fixtures::TypeSpec;
using gamedata::EquipmentTable;

class EquipmentTableTest : public CleanState {
 protected:
  // Returns the reader's result: 0 when the file was read, otherwise an error code. Since the
  // global table is filled, a second Load in the same test replaces what the first one read.
  int Load(const fixtures::Bytes& bytes) {
    return gamedata::ReadEquipmentTable(dir_.Put("MAGEQUIP.DAT", bytes), EquipmentTable);
  }
};

// The record numbers the browser's keys list, in record order, and the
// numbers 0 to n - 1.
std::vector<int> ListedRecords() {
  std::vector<int> numbers;
  for (const auto& key : EquipmentTable.Keys) numbers.push_back(gamedata::KeyRecordNumber(key));
  // The keys run by glyph and name, so the numbers are sorted before they are compared. Equality
  // with 0 to n - 1 then means that each record has exactly one key.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::vector<int> RecordsUpTo(int n) {
  std::vector<int> numbers(static_cast<std::size_t>(n));
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

TEST_F(EquipmentTableTest, CountsWholeRecordsAfterTheTwoLeadingBytes) {
  struct Case {
    std::size_t types;     // whole records the builder writes
    std::size_t trailing;  // bytes after them
    int expected;
  };
  // A file is 2 leading bytes and 74 for each record. In the case {3, 72} the size is 2 + 222 + 72
  // = 296, which is 74 x 4, yet the 294 bytes after the lead hold only three whole records.
  // Dividing the full size by 74 would count one too many.
  const Case cases[] = {
      {0, 0, 0},    // 2 bytes
      {0, 71, 0},   // 73 bytes: below one record
      {0, 72, 0},   // 74 bytes: 74 x 1 holds no whole record after the lead
      {3, 0, 3},    // 2 + 74 x 3
      {3, 72, 3},   // 74 x 4: the last counted record would not be whole
      {3, 73, 3},   // 74 x 4 + 1
      {5, 40, 5},   // 74 x 5 + 42: 74N + r, the rest ignored
      {1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.types << " records + " << c.trailing);
    // Emptied each time, as neighbouring cases expect the same count: a load that did nothing
    // would otherwise pass on the records of the case before.
    gamedata::ResetEquipmentTable();
    ASSERT_EQ(Load(fixtures::BuildEquipmentTable(fixtures::NumberedTypes(c.types), c.trailing)), 0);
    EXPECT_EQ(EquipmentTable.Count, c.expected);
    EXPECT_EQ(ListedRecords(), RecordsUpTo(c.expected));
    // back() must not be called on an empty vector.
    if (c.expected > 0) {
      EXPECT_EQ(gamedata::TypeNameOf(EquipmentTable.Records.back()), fixtures::NumberedTypes(c.types).back().name);
    }
  }
}

// A file without even the two leading bytes is not an error: the result is 0 and the table has no
// records.
TEST_F(EquipmentTableTest, EmptyFileGivesEmptyTable) {
  ASSERT_EQ(Load({}), 0);
  EXPECT_EQ(EquipmentTable.Count, 0);
  EXPECT_TRUE(EquipmentTable.Keys.empty());
  // The magic items are the game's, not the table's: all of them are listed.
  EXPECT_TRUE(std::is_permutation(EquipmentTable.ItemNames.begin(), EquipmentTable.ItemNames.end(),
                                  gamedata::MagicItemNames.begin(), gamedata::MagicItemNames.end()));
}

TEST_F(EquipmentTableTest, ReadsAtMostAThousandRecords) {
  ASSERT_EQ(Load(fixtures::BuildEquipmentTable(fixtures::NumberedTypes(1003))), 0);
  // The first 1000 records are kept and the last three dropped. Record numbers thus end at 999,
  // which still fits the three characters a key has for them.
  EXPECT_EQ(EquipmentTable.Count, 1000);
  EXPECT_EQ(ListedRecords(), RecordsUpTo(1000));
  EXPECT_EQ(gamedata::TypeNameOf(EquipmentTable.Records[999]),
            fixtures::NumberedTypes(1000)[999].name);
}

TEST_F(EquipmentTableTest, RecordFieldsLieWhereTheFileHasThem) {
  TypeSpec t;
  t.name = "Ashen Warden";
  t.unitClass = 9;
  // 48879, above 32767, so a cost read as a signed 16-bit number would come out negative.
  t.cost = 0xBEEF;
  t.melee = 301;
  t.meleeMark = 1;
  t.skirmish = 302;
  t.skirmishMark = 2;
  t.missile = 303;
  t.missileMark = 1;
  t.siege = 304;
  t.siegeMark = 2;
  t.alignment = 1;
  t.life = 15;
  t.attacks = 3;
  t.armor = 7;
  t.magicDefense = 8;
  t.movement = 9;
  t.searchRange = 4;
  t.spell = 19;
  t.moveMode = 4;
  t.ability1 = 13;
  t.ability2 = 5;
  t.ability3 = 1;
  t.race = 3;
  // Above 127, so a grade read as a signed byte would come out as -6.
  t.grade = 250;
  ASSERT_EQ(Load(fixtures::BuildEquipmentTable({t}, 2)), 0);
  const gamedata::TEquipRecord& r = EquipmentTable.Records.at(0);
  EXPECT_EQ(r.Cost, 0xBEEF);
  EXPECT_EQ(r.Melee, 301);
  EXPECT_EQ(r.MeleeMark, 1);
  EXPECT_EQ(r.Skirmish, 302);
  EXPECT_EQ(r.SkirmishMark, 2);
  EXPECT_EQ(r.Missile, 303);
  EXPECT_EQ(r.MissileMark, 1);
  EXPECT_EQ(r.Siege, 304);
  EXPECT_EQ(r.SiegeMark, 2);
  EXPECT_EQ(r.Alignment, 1);
  EXPECT_EQ(r.UnitClass, 9);
  EXPECT_EQ(gamedata::TypeNameOf(r), "Ashen Warden");
  EXPECT_EQ(r.Life, 15);
  EXPECT_EQ(r.Attacks, 3);
  EXPECT_EQ(r.Armor, 7);
  EXPECT_EQ(r.MagicDefense, 8);
  EXPECT_EQ(r.Movement, 9);
  EXPECT_EQ(r.SearchRange, 4);
  EXPECT_EQ(r.Spell, 19);
  EXPECT_EQ(r.MoveMode, 4);
  EXPECT_EQ(r.Ability1, 13);
  EXPECT_EQ(r.Ability2, 5);
  EXPECT_EQ(r.Ability3, 1);
  EXPECT_EQ(r.Race, 3);
  EXPECT_EQ(r.Grade, 250);
  // The uninterpreted bytes are kept as read.
  EXPECT_EQ(r.Unknown0[0], fixtures::Pattern(2));
  // Byte 7 of this field is byte 29 of the record, and the first record begins after the 2 leading
  // bytes, which makes it byte 31 of the file.
  EXPECT_EQ(r.Unknown22[7], fixtures::Pattern(2 + 29));
}

TypeSpec Named(const std::string& name, std::uint8_t unitClass) {
  TypeSpec t;
  t.name = name;
  t.unitClass = unitClass;
  return t;
}

TEST_F(EquipmentTableTest, KeysRunByGlyphCodeThenNameThenRecordNumber) {
  // The names are chosen so that each part of the order decides somewhere: the glyph for most, the
  // case of a letter for records 1 and 5, and the record number for 2 and 4, whose names are the
  // same once cut to 19 characters.
  const std::vector<TypeSpec> types = {
      Named("Zeta", 0),                         // 0 heavy infantry, glyph 2
      Named("Alpha", 1),                        // 1 light infantry, glyph 1
      Named("Brightwater Lancers A", 4),        // 2 cavalry, 21 characters
      Named("Moth", 6),                         // 3 sky hunter, glyph 247
      Named("Brightwater Lancers B", 4),        // 4 the same first 19 characters
      Named("alpha", 1),                        // 5 lower case after upper case
      Named("Quarry", 8),                       // 6 siege engine, glyph 11
      Named("Gnarl", 2),                        // 7 skirmisher, glyph 233
      Named("Ember", 9), Named("Drum", 7), Named("Fletch", 3), Named("Vane", 5),
  };
  ASSERT_EQ(Load(fixtures::BuildEquipmentTable(types)), 0);
  std::vector<int> order;
  for (const auto& key : EquipmentTable.Keys) order.push_back(gamedata::KeyRecordNumber(key));
  // Glyphs: LI 1, HI 2, SE 11, BO 25, AR 26, CV 37, SC 42, LC 47, SK 233, SH 247.
  EXPECT_EQ(order, (std::vector<int>{1, 5, 0, 6, 9, 10, 2, 4, 8, 11, 7, 3}));

  // A key is the glyph, a blank, the name cut or filled with blanks to 19 characters, and the
  // record number right-aligned in three: 1 + 1 + 19 + 3 = 24. "%" is code 37, the cavalry glyph.
  // Only the key is cut, and the record keeps the full name.
  EXPECT_EQ(EquipmentTable.Keys[6], std::string("%") + " Brightwater Lancers" + "  2");
  EXPECT_EQ(gamedata::TypeNameOf(EquipmentTable.Records[2]), "Brightwater Lancers A");
  EXPECT_EQ(EquipmentTable.Keys[10], std::string("\xE9 Gnarl") + std::string(14, ' ') + "  7");
  for (const auto& key : EquipmentTable.Keys) EXPECT_EQ(key.size(), gamedata::kTypeKeyLength);
}

// The class is found from a key's first character and the record number from the three characters
// at position 21. A first character that is no class glyph, a blank number or a key that is too
// short gives -1.
TEST_F(EquipmentTableTest, KeyHelpers) {
  ASSERT_EQ(Load(fixtures::BuildEquipmentTable(fixtures::NumberedTypes(50))), 0);
  for (int c = 0; c < 10; ++c) {
    EXPECT_EQ(gamedata::KeyClass(std::string(1, static_cast<char>(gamedata::ClassGlyphs[c])) + " x"), c);
  }
  EXPECT_EQ(gamedata::KeyClass("A key"), -1);
  EXPECT_EQ(gamedata::KeyClass(""), -1);
  EXPECT_EQ(gamedata::KeyRecordNumber(std::string(21, ' ') + "  7"), 7);
  EXPECT_EQ(gamedata::KeyRecordNumber(std::string(21, ' ') + " 42"), 42);
  EXPECT_EQ(gamedata::KeyRecordNumber(std::string(21, ' ') + "213"), 213);
  EXPECT_EQ(gamedata::KeyRecordNumber(std::string(21, ' ') + "   "), -1);
  EXPECT_EQ(gamedata::KeyRecordNumber("short"), -1);
  // The address is compared, not the contents: the result points into the table itself, so it must
  // not be kept across another load.
  EXPECT_EQ(gamedata::KeyRecord(std::string(21, ' ') + " 42"), &EquipmentTable.Records[42]);
  // The number can be read, but the table has only 50 records, so there is no record to point to.
  EXPECT_EQ(gamedata::KeyRecord(std::string(21, ' ') + "999"), nullptr);
  EXPECT_EQ(gamedata::MakeTypeKey(EquipmentTable.Records[7], 7).substr(21), "  7");
}

// An unknown class replaces only the glyph by "?", and the name is still shown. An index past the
// last record gives "?" alone. With two records loaded, index 2 is the first one outside.
TEST_F(EquipmentTableTest, TypeIndexOutsideTheTableShowsThePlaceholder) {
  TypeSpec bad = Named("Oddling", 12);  // class beyond the tables
  ASSERT_EQ(Load(fixtures::BuildEquipmentTable({Named("Pike", 0), bad})), 0);
  EXPECT_EQ(gamedata::TypeText(0), "\x02 Pike");
  EXPECT_EQ(gamedata::TypeText(1), "? Oddling");
  EXPECT_EQ(gamedata::TypeText(2), "?");
  EXPECT_EQ(gamedata::TypeNameText(65535), "?");
  EXPECT_EQ(gamedata::TypeRecord(2), nullptr);
  EXPECT_EQ(gamedata::KeyClass(gamedata::TypeText(1)), -1);
}

// The table is loaded without records, as the names do not depend on them. In byte order "(" comes
// before all letters, which puts "(None)" first.
TEST_F(EquipmentTableTest, ItemNamesAreSortedBytewise) {
  ASSERT_EQ(Load(fixtures::BuildEquipmentTable({})), 0);
  const std::vector<std::string> expected = {
      "(None)", "Amulet of Blessings", "Amulet of Protection", "Amulet of Resistance",
      "Boots of Rapid Movement", "Cloak of Hiding", "Magical Armor", "Magical Axe",
      "Magical Bow", "Magical Crossbow", "Magical Javelin", "Magical Shield", "Magical Sling",
      "Magical Staff Sling", "Magical Sword", "Ring of Free Movement", "Ring of Regeneration",
      "Skull of Crang", "Staff of Confusion", "Staff of Fatigue", "Staff of Fireballs",
      "Staff of Healing", "Staff of Winds", "Stone of Eagle Eye", "Storm Staff",
      "Sword of Death Wounds", "Wand of Fireballs", "Wand of Sickness"};
  EXPECT_EQ(EquipmentTable.ItemNames, expected);
}

TEST_F(EquipmentTableTest, AFailingStepReportsItsErrorAndLeavesTheTableAlone) {
  const auto bytes = fixtures::BuildEquipmentTable(fixtures::NumberedTypes(20));
  const std::string path = dir_.Put("MAGEQUIP.DAT", bytes);
  // A first run without faults records which file operations a load makes, so the loop below can
  // fail each of them once without a fixed list of calls.
  const auto steps = StepsOf([&] {
    gamedata::TEquipmentTable scratch;
    ASSERT_EQ(gamedata::ReadEquipmentTable(path, scratch), 0);
  });
  ExpectOnlyReads(steps);
  for (const FaultStep& step : steps) {
    SCOPED_TRACE(testing::Message() << OpName(step.op) << " #" << step.nth);
    // A new table for each step, so a count of 0 and no records show that nothing read before the
    // failing step was left in it.
    gamedata::TEquipmentTable table;
    sys::ClearFaults();
    sys::InjectFault(step.op, step.nth, sys::ioReadError);
    EXPECT_EQ(gamedata::ReadEquipmentTable(path, table), sys::ioReadError);
    EXPECT_EQ(table.Count, 0);
    EXPECT_TRUE(table.Records.empty());
  }
  // Removes the last injected fault, so that the error below comes from the missing file itself.
  sys::ClearFaults();
  EXPECT_EQ(gamedata::ReadEquipmentTable(dir_ / "MISSING.DAT", EquipmentTable),
            sys::ioFileNotFound);
}

}  // namespace
}  // namespace gamedatatest
