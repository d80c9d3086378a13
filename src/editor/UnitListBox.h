#pragma once
// TUnitListBox: the roster of the side shown. Moving the focus commits the
// fields of the unit left and shows the unit reached; dead units are drawn
// in the divider colour; a double click opens the unit-types browser. While
// a field of the editor refuses its value, presses in the list are dropped.
#include "platform/views/ListBox.h"

namespace editor {

class TUnitListBox : public tv::TListBox {
 public:
  using tv::TListBox::TListBox;

  void Draw() override;
  void HandleEvent(tv::TEvent& event) override;
  void FocusItem(int item) override;

  // Lists side's roster at the index remembered for it. An empty roster
  // leaves no current unit.
  void ShowRoster(int side);
};

}  // namespace editor
