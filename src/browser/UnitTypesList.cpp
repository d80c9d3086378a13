/*
 * Cuts each row to its visible part, and turns a double click into cmShowSpecs before the base
 * list box can handle it.
 */
#include "browser/UnitTypesList.h"

#include <algorithm>

#include "common/Commands.h"

namespace browser {

namespace {

// One glyph, one blank and 19 name characters: 1 + 1 + 19 = 21.
constexpr int kShownLength = 21;

}  // namespace

std::string TUnitTypesList::GetText(int item, int maxLen) {
  return tv::TListBox::GetText(item, std::min(maxLen, kShownLength));
}

void TUnitTypesList::HandleEvent(tv::TEvent& event) {
  if (event.what == tv::evMouseDown && event.mouse.doubleClick) {
    PutCommand(common::cmShowSpecs);
    ClearEvent(event);
    return;
  }
  tv::TListBox::HandleEvent(event);
}

}  // namespace browser
