/*
 * Keeps the index of the item that is on in value, so storing a new index turns the old item off
 * with no further step.
 */
#include "platform/views/RadioButtons.h"

namespace tv {

bool TRadioButtons::Mark(int item) const { return item == value; }

void TRadioButtons::Press(int item) {
  value = static_cast<std::uint16_t>(item);
  sel = item;
  DrawView();
}

void TRadioButtons::MovedTo(int item) { value = static_cast<std::uint16_t>(item); }

void TRadioButtons::SetData(const void* rec) {
  TCluster::SetData(rec);
  // An index past the last item leaves the focus where it was.
  if (value < ItemCount()) sel = value;
  DrawView();
}

// The bullet is code page 437 character 7.
std::string_view TRadioButtons::Icon(bool marked) const { return marked ? " (\x07) " : " ( ) "; }

}  // namespace tv
