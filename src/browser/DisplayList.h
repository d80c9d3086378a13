#pragma once
// The list the browser shows: copies of the equipment table's type keys, of
// one class or all, in one of seven orders.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/views/ListBox.h"

namespace browser {

// The sort orders, in the order of the "Sort by" buttons.
enum : std::uint16_t {
  kSortDescription = 0,  // by key text, byte-wise
  kSortMelee = 1,        // the numeric orders: highest value first,
  kSortMissile = 2,      // equal values by key text (class glyph code,
  kSortSkirmish = 3,     // then name, then record number)
  kSortArmor = 4,
  kSortMovement = 5,
  kSortGrade = 6,
};
inline constexpr int kSortOrderCount = 7;
// The orders' names, as the "Sort by" buttons and the report's heading give them.
extern const std::array<std::string_view, kSortOrderCount> SortOrderNames;

using TTypeDisplayList = tv::TStringList;

// The keys of the equipment table in classFilter (0: all; k: class k - 1),
// in the order sortBy; records both in BrowserSortBy and BrowserClassFilter.
std::unique_ptr<TTypeDisplayList> BuildDisplayList(std::uint16_t sortBy, std::uint16_t classFilter);

}  // namespace browser
