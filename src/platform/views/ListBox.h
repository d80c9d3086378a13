#pragma once
// TListBox: a list viewer over a list of strings that it does not own; the
// program keeps its lists and swaps them in with NewList.
//
// Its one scroll bar, vertical or horizontal, follows the focused item.
//
// Data record (TListBoxRec): the list and the focused index. SetData shows
// the list and focuses the index (FocusItem runs once, for that index);
// GetData returns both.
#include <string>
#include <vector>

#include "platform/views/ListViewer.h"

namespace tv {

using TStringList = std::vector<std::string>;

struct TListBoxRec {
  TStringList* items = nullptr;
  int selection = 0;
};

class TListBox : public TListViewer {
 public:
  TListBox(const TRect& bounds, int numCols, TScrollBar* vScrollBar);

  std::string GetText(int item, int maxLen) override;
  // Shows list (nullptr: an empty list), focusing its first item.
  virtual void NewList(TStringList* list);
  TStringList* List() const { return items_; }

  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

 protected:
  TStringList* items_ = nullptr;

 private:
  void ShowList(TStringList* list, int item);
};

}  // namespace tv
