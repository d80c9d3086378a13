/*
 * Both clusters pass the number of the chosen item straight to the browser as a 16-bit value, and
 * the browser rebuilds its list from it.
 */
#include "browser/BrowserButtons.h"

#include <utility>

#include "browser/UnitTypesDialog.h"

namespace browser {

TClassFilterButtons::TClassFilterButtons(const tv::TRect& bounds, std::vector<std::string> items,
                                         TUnitTypesDialog& browser)
    : controls::TNotifyRadioButtons(bounds, std::move(items)), browser_(browser) {}

// Item 0 is "All" and item k is class k - 1, so the item number already is the filter.
void TClassFilterButtons::Changed(int item) { browser_.ShowClass(static_cast<std::uint16_t>(item)); }

TSortButtons::TSortButtons(const tv::TRect& bounds, std::vector<std::string> items, TUnitTypesDialog& browser)
    : controls::TNotifyRadioButtons(bounds, std::move(items)), browser_(browser) {}

void TSortButtons::Changed(int item) { browser_.ShowOrder(static_cast<std::uint16_t>(item)); }

}  // namespace browser
