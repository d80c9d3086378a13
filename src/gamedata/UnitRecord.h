/*
 * Lays a struct directly over the file's bytes, so unit fields are read and changed in place with
 * no decoding step. Compile-time checks pin the byte order, sizes and offsets this depends on. The
 * inline helpers at the end serve the name and the moved flags, which need more than a plain
 * assignment.
 */
#pragma once
// One unit slot of a saved game, 77 bytes, the same layout in the file and
// in memory, and the table of 200 slots.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/NameField.h"

namespace gamedata {

static_assert(std::endian::native == std::endian::little,
              "file records are used in place and are little-endian");

#pragma pack(push, 1)
// Without the one-byte packing, the 16-bit fields would round the size up from 77 to 78, and each
// record after the first would be taken from the wrong place.
struct TUnitRecord {
  std::uint16_t Column;
  std::uint16_t Row;
  std::uint16_t TypeIndex;
  std::uint16_t Experience;
  std::uint16_t Kills;
  std::uint8_t Unknown10[4];
  std::uint8_t NameEdited;
  std::uint8_t Unknown15[3];
  std::uint8_t MagicItem;
  std::uint8_t UnitName[32];
  std::uint8_t Morale;
  std::uint8_t Dead;
  std::uint8_t Wounds;
  std::uint8_t Status;
  std::uint8_t Unknown55[17];
  std::uint8_t MovedFlags[3];
  std::uint8_t Unknown75[2];
};
#pragma pack(pop)

inline constexpr std::size_t kUnitRecordSize = 77;
inline constexpr std::size_t kUnitCount = 200;
inline constexpr std::size_t kSlotsPerPlayer = kUnitCount / 2;
static_assert(sizeof(TUnitRecord) == kUnitRecordSize);
static_assert(offsetof(TUnitRecord, TypeIndex) == 4);
static_assert(offsetof(TUnitRecord, Kills) == 8);
static_assert(offsetof(TUnitRecord, NameEdited) == 14);
static_assert(offsetof(TUnitRecord, MagicItem) == 18);
static_assert(offsetof(TUnitRecord, UnitName) == 19);
static_assert(offsetof(TUnitRecord, Morale) == 51);
static_assert(offsetof(TUnitRecord, Status) == 54);
static_assert(offsetof(TUnitRecord, MovedFlags) == 72);

using TUnitTable = std::array<TUnitRecord, kUnitCount>;
inline constexpr std::size_t kUnitTableSize = kUnitRecordSize * kUnitCount;
// 77 * 200 = 15400 bytes with no gaps, so record i starts at byte i * 77; the roster's slot
// offsets rely on that.
static_assert(sizeof(TUnitTable) == kUnitTableSize);

// Status values.
inline constexpr std::uint8_t kStatusDead = 0;
inline constexpr std::uint8_t kStatusReserve = 1;
inline constexpr std::uint8_t kStatusDeployed = 2;
inline constexpr std::uint8_t kStatusBroken = 4;

inline std::string UnitNameOf(const TUnitRecord& unit) {
  // The bound is the whole 32-byte field, wider than what SetUnitName writes.
  return NameFieldToStr(unit.UnitName, sizeof unit.UnitName);
}
// Writes at most 28 characters and the NUL (bytes 19..47); 48..50 untouched.
inline void SetUnitName(TUnitRecord& unit, std::string_view name) {
  StrToNameField(name, unit.UnitName, kMaxNameLength + 1);
}
// Only the last of the three flag bytes is read.
inline bool IsMoved(const TUnitRecord& unit) { return unit.MovedFlags[2] != 0; }
inline void SetMoved(TUnitRecord& unit, bool moved) {
  const auto value = static_cast<std::uint8_t>(moved ? 1 : 0);
  // All three bytes get the same value, though IsMoved looks at just the last, so the flags never
  // disagree after a call.
  unit.MovedFlags[0] = unit.MovedFlags[1] = unit.MovedFlags[2] = value;
}

}  // namespace gamedata
