#pragma once
// TUnitTypesList: the browser's list of type keys in two columns. Each entry
// shows its class glyph, a blank and 19 name characters; the record number
// at its end is carried but not shown. A double click asks for the focused
// type's specifications.
#include "platform/views/ListBox.h"

namespace browser {

class TUnitTypesList : public tv::TListBox {
 public:
  using tv::TListBox::TListBox;

  std::string GetText(int item, int maxLen) override;
  void HandleEvent(tv::TEvent& event) override;
};

}  // namespace browser
