/*
 * Lays a packed struct over the file's 74-byte record, so that a whole table can be read straight
 * into an array without decoding fields one by one. The asserts hold the byte order and the
 * offsets this depends on.
 */
#pragma once
// One unit type of the equipment table, 74 bytes, kept exactly as read.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "gamedata/NameField.h"

namespace gamedata {

// The two-byte fields are used without swapping: the file bytes 2C 01 have to mean 300 in memory
// too.
static_assert(std::endian::native == std::endian::little,
              "file records are used in place and are little-endian");

#pragma pack(push, 1)
struct TEquipRecord {
  std::uint8_t Unknown0[2];
  std::uint16_t Cost;
  std::uint16_t Melee;
  std::uint16_t MeleeMark;
  std::uint16_t Skirmish;
  std::uint16_t SkirmishMark;
  std::uint16_t Missile;
  std::uint16_t MissileMark;
  std::uint16_t Siege;
  std::uint16_t SiegeMark;
  std::uint16_t Alignment;
  std::uint8_t Unknown22[8];
  std::uint8_t UnitClass;
  std::uint8_t TypeName[30];
  std::uint8_t Life;
  std::uint8_t Attacks;
  std::uint8_t Armor;
  std::uint8_t MagicDefense;
  std::uint8_t Movement;
  std::uint8_t SearchRange;
  std::uint8_t Spell;
  std::uint8_t MoveMode;
  std::uint8_t Ability1;
  std::uint8_t Ability2;
  std::uint8_t Ability3;
  std::uint8_t Race;
  std::uint8_t Grade;
};
#pragma pack(pop)

inline constexpr std::size_t kEquipRecordSize = 74;
// The size alone would not show two fields exchanged, so offsets are pinned as well: TypeName at
// 31 plus 30 bytes gives Life at 61.
static_assert(sizeof(TEquipRecord) == kEquipRecordSize);
static_assert(offsetof(TEquipRecord, Alignment) == 20);
static_assert(offsetof(TEquipRecord, UnitClass) == 30);
static_assert(offsetof(TEquipRecord, TypeName) == 31);
static_assert(offsetof(TEquipRecord, Life) == 61);
static_assert(offsetof(TEquipRecord, Grade) == 73);

// The whole name (a name that fills all 30 bytes has no terminator).
inline std::string TypeNameOf(const TEquipRecord& record) {
  return NameFieldToStr(record.TypeName, sizeof record.TypeName);
}

}  // namespace gamedata
