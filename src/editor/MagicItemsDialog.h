#pragma once
// The Magic Items dialog: the game's magic items by name, in two columns, to
// give one to the unit the editor shows.
#include <string_view>

#include "editor/QuitSafeDialog.h"

namespace tv {
class TListBox;
}

namespace editor {

class TMagicItemsDialog : public TQuitSafeDialog {
 public:
  // The item list (focused on its first entry, "(None)"), the name of the
  // unit as the editor's name line holds it, Cancel and Assign.
  TMagicItemsDialog();

  tv::TListBox* ItemList = nullptr;
};

// The item number of a name of the list: its index in the item-name table,
// or -1 for a name that is none of them.
int MagicItemNumber(std::string_view name);

// Commits the editor's unit fields (a refusing field shows its message and
// the dialog does not open), then runs the dialog on the application for
// CurrentUnit. Assign stores the focused item's number in the unit and shows
// the unit's fields again. Nothing happens without a current unit.
void ChooseMagicItem();

}  // namespace editor
