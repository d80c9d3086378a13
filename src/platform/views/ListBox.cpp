/*
 * Feeds a list viewer from a vector of strings held by pointer; NewList and SetData both go
 * through ShowList, which resets the position, sets the range and then focuses an item.
 */
#include "platform/views/ListBox.h"

#include <cstring>

namespace tv {

TListBox::TListBox(const TRect& bounds, int aNumCols, TScrollBar* aVScrollBar)
    : TListViewer(bounds, aNumCols, nullptr, aVScrollBar) {
  SetRange(0);
}

std::string TListBox::GetText(int item, int maxLen) {
  if (items_ == nullptr || item < 0 || item >= static_cast<int>(items_->size())) return {};
  return (*items_)[static_cast<std::size_t>(item)].substr(0, static_cast<std::size_t>(std::max(0, maxLen)));
}

void TListBox::NewList(TStringList* list) { ShowList(list, 0); }

void TListBox::ShowList(TStringList* list, int item) {
  items_ = list;
  focused = 0;
  topItem = 0;
  SetRange(list != nullptr ? static_cast<int>(list->size()) : 0);
  // The index is clamped to the list, and an empty list gets no focus call.
  FocusItemNum(item);
  DrawView();
}

std::size_t TListBox::DataSize() { return sizeof(TListBoxRec); }

void TListBox::GetData(void* rec) {
  const TListBoxRec out{items_, focused};
  // Copied bytewise because a group may place the record at an unaligned offset. Only the pointer
  // is stored, not the strings.
  std::memcpy(rec, &out, sizeof out);
}

void TListBox::SetData(const void* rec) {
  TListBoxRec in;
  std::memcpy(&in, rec, sizeof in);
  ShowList(in.items, in.selection);
}

}  // namespace tv
