/*
 * Loads the unit types from a file and answers lookups by type index or by key. A key sorts by
 * class glyph and name but ends in its record number, which leads from the sorted list back to the
 * record in file order. ReadEquipmentTable fills whichever table it is given, while the lookups
 * consult only the global EquipmentTable, so they give nullptr or the placeholder while that is
 * empty.
 */
#include "gamedata/EquipmentTable.h"

#include <algorithm>
#include <cstring>

#include "gamedata/NameTables.h"
#include "platform/system/File.h"

namespace gamedata {

TEquipmentTable EquipmentTable;

namespace {

constexpr std::uint64_t kRecordsStart = 2;
constexpr std::size_t kKeyNameLength = 19;

// Each name goes in at its sorted place, and one already there is skipped, so the result can be
// shorter than MagicItemNames.
std::vector<std::string> SortedItemNames() {
  std::vector<std::string> names;
  names.reserve(MagicItemNames.size());
  for (std::string_view name : MagicItemNames) {
    auto at = std::lower_bound(names.begin(), names.end(), name);
    if (at == names.end() || *at != name) names.insert(at, std::string(name));
  }
  return names;
}

}  // namespace

int ReadEquipmentTable(const std::string& path, TEquipmentTable& table) {
  sys::File file;
  if (int e = file.Open(path, sys::OpenMode::ReadOnly)) return e;
  std::uint64_t size = 0;
  if (int e = file.Size(&size)) return e;
  // The size test keeps the unsigned subtraction from wrapping on a file under 2 bytes. The
  // division drops an incomplete last record: 234 bytes give 232 / 74 = 3.
  const std::uint64_t count = std::min<std::uint64_t>(
      size >= kRecordsStart ? (size - kRecordsStart) / kEquipRecordSize : 0, kMaxEquipRecords);

  TEquipmentTable fresh;
  fresh.Count = static_cast<std::uint16_t>(count);
  fresh.Records.resize(count);
  if (int e = file.Seek(kRecordsStart)) return e;
  if (count > 0) {
    // The bytes land directly in the records, so TEquipRecord must occupy exactly kEquipRecordSize
    // bytes.
    if (int e = file.ReadExact(fresh.Records.data(), count * kEquipRecordSize)) return e;
  }
  if (int e = file.Close()) return e;

  fresh.Keys.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    TypeKey key = MakeTypeKey(fresh.Records[i], i);
    fresh.Keys.insert(std::lower_bound(fresh.Keys.begin(), fresh.Keys.end(), key),
                      std::move(key));
  }
  fresh.ItemNames = SortedItemNames();
  table = std::move(fresh);
  return 0;
}

void ResetEquipmentTable() { EquipmentTable = TEquipmentTable{}; }

TypeKey MakeTypeKey(const TEquipRecord& record, unsigned recordNumber) {
  TypeKey key(kTypeKeyLength, ' ');
  key[0] = ClassGlyph(record.UnitClass);
  const std::string name = TypeNameOf(record);
  // Replaces only as many blanks as it copies characters, so the length stays 24: a five-letter
  // name fills indexes 2 to 6.
  key.replace(2, std::min(name.size(), kKeyNameLength), name, 0, kKeyNameLength);
  // The remainder keeps the number within three digits, so it cannot run into the name.
  const std::string digits = std::to_string(recordNumber % kMaxEquipRecords);
  key.replace(kTypeKeyLength - digits.size(), digits.size(), digits);
  return key;
}

int KeyClass(std::string_view text) {
  if (text.empty()) return -1;
  const auto glyph = static_cast<std::uint8_t>(text.front());
  auto at = std::find(ClassGlyphs.begin(), ClassGlyphs.end(), glyph);
  return at == ClassGlyphs.end() ? -1 : static_cast<int>(at - ClassGlyphs.begin());
}

int KeyRecordNumber(std::string_view key) {
  if (key.size() < kTypeKeyLength) return -1;
  // Index 21 onwards: "  7" gives 7, while "12 " gives -1, as only leading blanks are skipped.
  std::string_view field = key.substr(kTypeKeyLength - 3, 3);
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  if (field.empty()) return -1;
  int number = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

const TEquipRecord* KeyRecord(std::string_view key) {
  const int number = KeyRecordNumber(key);
  return number < 0 ? nullptr : TypeRecord(static_cast<unsigned>(number));
}

// The pointer leads into Records, so it must not be kept across a reload or reset of the table.
const TEquipRecord* TypeRecord(unsigned typeIndex) {
  return typeIndex < EquipmentTable.Count ? &EquipmentTable.Records[typeIndex] : nullptr;
}

bool IsSiegeEngine(const TEquipRecord& type) { return type.UnitClass == kSiegeEngineClass; }

std::string TypeNameText(unsigned typeIndex) {
  const TEquipRecord* record = TypeRecord(typeIndex);
  return record ? TypeNameOf(*record) : std::string(kPlaceholder);
}

std::string TypeText(unsigned typeIndex) {
  const TEquipRecord* record = TypeRecord(typeIndex);
  if (!record) return std::string(kPlaceholder);
  return std::string(1, ClassGlyph(record->UnitClass)) + ' ' + TypeNameOf(*record);
}

}  // namespace gamedata
