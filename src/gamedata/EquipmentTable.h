#pragma once
// The equipment table: every unit type in file order, the sorted type keys
// and the sorted magic-item names. Built once at start-up, read-only after.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/EquipRecord.h"

namespace gamedata {

// Three decimal places carry the record number in a key, so at most this many
// records are read; the rest of a larger file is ignored.
inline constexpr std::size_t kMaxEquipRecords = 1000;
inline constexpr std::size_t kTypeKeyLength = 24;

// Class glyph, blank, the first 19 name characters padded with blanks, and
// the record number right-aligned in three places.
using TypeKey = std::string;

struct TEquipmentTable {
  std::uint16_t Count = 0;
  std::vector<TEquipRecord> Records;  // record number n at position n
  std::vector<TypeKey> Keys;          // byte-wise order
  std::vector<std::string> ItemNames; // MagicItemNames in byte-wise order
};

// The program's table.
extern TEquipmentTable EquipmentTable;

// Reads the file into table; 0, or the DOS error number of the failed step
// (open, positioning, read, close), in which case table is left unchanged.
// The count is (size - 2) div 74, at most kMaxEquipRecords.
int ReadEquipmentTable(const std::string& path, TEquipmentTable& table);
// Back to the empty table of start-up.
void ResetEquipmentTable();

TypeKey MakeTypeKey(const TEquipRecord& record, unsigned recordNumber);
// The class 0..9 whose glyph is the first character of text, or -1.
int KeyClass(std::string_view text);
// The number in positions 22..24 of a key, or -1 when there is none.
int KeyRecordNumber(std::string_view key);
// The record a key of EquipmentTable names, or nullptr.
const TEquipRecord* KeyRecord(std::string_view key);

// The record of EquipmentTable for a unit's TypeIndex, or nullptr when the
// index is not below Count.
const TEquipRecord* TypeRecord(unsigned typeIndex);
// A siege engine carries no magic item.
bool IsSiegeEngine(const TEquipRecord& type);
// The type's whole name, or the placeholder.
std::string TypeNameText(unsigned typeIndex);
// Glyph, blank and the whole name (the editor's type text), or the placeholder.
std::string TypeText(unsigned typeIndex);

}  // namespace gamedata
