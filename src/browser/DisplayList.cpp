#include "browser/DisplayList.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "browser/BrowserState.h"
#include "gamedata/EquipmentTable.h"

namespace browser {

const std::array<std::string_view, kSortOrderCount> SortOrderNames = {"Description", "Melee",    "Missile", "Skirmish",
                                                                      "Armor",       "Movement", "Grade"};

namespace {

// The value a numeric order sorts by; 0 for every key under "Description",
// which leaves the key text alone to decide.
unsigned SortValue(std::uint16_t sortBy, const gamedata::TypeKey& key) {
  const gamedata::TEquipRecord* record = gamedata::KeyRecord(key);
  if (record == nullptr) return 0;
  switch (sortBy) {
    case kSortMelee: return record->Melee;
    case kSortMissile: return record->Missile;
    case kSortSkirmish: return record->Skirmish;
    case kSortArmor: return record->Armor;
    case kSortMovement: return record->Movement;
    case kSortGrade: return record->Grade;
    default: return 0;
  }
}

}  // namespace

std::unique_ptr<TTypeDisplayList> BuildDisplayList(std::uint16_t sortBy, std::uint16_t classFilter) {
  BrowserClassFilter = classFilter;
  BrowserSortBy = sortBy;
  // Each key's value is read once; keys are unique (they end in the record
  // number), so the order is total and no entry ties with another.
  std::vector<std::pair<unsigned, const gamedata::TypeKey*>> picked;
  picked.reserve(gamedata::EquipmentTable.Keys.size());
  for (const gamedata::TypeKey& key : gamedata::EquipmentTable.Keys)
    if (classFilter == 0 || gamedata::KeyClass(key) == classFilter - 1) picked.emplace_back(SortValue(sortBy, key), &key);
  std::sort(picked.begin(), picked.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : *a.second < *b.second;
  });
  auto list = std::make_unique<TTypeDisplayList>();
  list->reserve(picked.size());
  for (const auto& entry : picked) list->push_back(*entry.second);
  return list;
}

}  // namespace browser
