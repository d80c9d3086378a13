/*
 * Checks the lookups from numbers to names and the fixed-width name bytes of a unit record.
 * Several tables are probed at their last entry and one past it, where a placeholder must come
 * back. The tests that write first fill the target with a known byte, so a write that reaches too
 * far shows in the bytes behind it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "gamedata/NameField.h"
#include "gamedata/NameTables.h"
#include "gamedata/UnitRecord.h"

namespace gamedatatest {
namespace {

using namespace gamedata;

TEST(NameTablesTest, AccessorsGiveTheEntryOrThePlaceholder) {
  struct Case {
    std::string_view got, expected;
  };
  // The placeholder is as wide as the code it replaces: two marks for class codes, three for item
  // codes. Ability 0 is an entry with an empty name, not a placeholder.
  const Case cases[] = {
      {ClassName(0), "Heavy infantry"}, {ClassName(9), "Spellcaster"}, {ClassName(10), "?"},
      {ClassCode(8), "SE"},             {ClassCode(200), "??"},        {RaceName(3), "Mech"},
      {RaceName(4), "?"},               {MoveModeName(4), "Aerial"},   {MoveModeName(5), "?"},
      {AlignmentName(2), "Any"},        {AlignmentName(3), "?"},       {AbilityName(0), ""},
      {AbilityName(13), "Berserker"},   {AbilityName(14), "?"},        {SpellName(19), "Bless"},
      {SpellName(20), "?"},             {MagicItemName(27), "Staff of Healing"},
      {MagicItemName(28), "?"},         {MagicItemCode(0), "---"},     {MagicItemCode(27), "StH"},
      {MagicItemCode(255), "???"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
  EXPECT_EQ(ClassGlyph(2), '\xE9');
  EXPECT_EQ(ClassGlyph(10), '?');
  EXPECT_EQ(AttackMark(0), ' ');
  EXPECT_EQ(AttackMark(2), '#');
  EXPECT_EQ(AttackMark(3), '?');
}

TEST(NameFieldTest, ReadsUpToTheFirstNulOrTheWholeWidth) {
  const std::uint8_t named[6] = {'A', 'b', 0, 'x', 'y', 'z'};
  EXPECT_EQ(NameFieldToStr(named, 6), "Ab");
  const std::uint8_t empty[3] = {0, 'q', 'r'};
  EXPECT_EQ(NameFieldToStr(empty, 3), "");
  std::uint8_t full[29];
  std::memset(full, 'T', sizeof full);
  EXPECT_EQ(NameFieldToStr(full, 29), std::string(29, 'T'));
}

TEST(NameFieldTest, WritesTheTextAndOneNulAndKeepsWhatLiesBehind) {
  std::uint8_t field[32];
  std::memset(field, 'o', sizeof field);
  StrToNameField("Ivo", field, 29);
  // The explicit length 5 keeps the embedded NUL in the comparison; the o after it shows that the
  // rest is not cleared.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(field), 5), std::string("Ivo\0o", 5));

  std::memset(field, 'o', sizeof field);
  // Width 29 holds 28 letters and the NUL at index 28, so index 29 must keep its o.
  StrToNameField(std::string(40, 'L'), field, 29);
  EXPECT_EQ(NameFieldToStr(field, 32), std::string(28, 'L'));
  EXPECT_EQ(field[29], 'o');

  std::memset(field, 'o', sizeof field);
  StrToNameField("Longer than four", field, 5);
  EXPECT_EQ(NameFieldToStr(field, 32), "Long");
}

TEST(UnitRecordTest, NameAndMovedHelpersTouchOnlyTheirBytes) {
  TUnitRecord unit;
  std::memset(&unit, 0x55, sizeof unit);
  SetUnitName(unit, std::string(30, 'n'));
  EXPECT_EQ(UnitNameOf(unit), std::string(28, 'n'));
  EXPECT_EQ(unit.UnitName[29], 0x55);  // byte 48 of the record
  EXPECT_EQ(unit.UnitName[31], 0x55);  // byte 50
  SetMoved(unit, false);
  EXPECT_FALSE(IsMoved(unit));
  // A nonzero value in the last flag alone counts as moved. SetMoved must then replace the 7,
  // which the sum of 3 shows.
  unit.MovedFlags[2] = 7;
  EXPECT_TRUE(IsMoved(unit));
  SetMoved(unit, true);
  EXPECT_EQ(unit.MovedFlags[0] + unit.MovedFlags[1] + unit.MovedFlags[2], 3);
  EXPECT_EQ(unit.Unknown75[0], 0x55);
}

}  // namespace
}  // namespace gamedatatest
