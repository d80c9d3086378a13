#pragma once
// TUnitTypesDialog: the unit-types browser. It lists the equipment table's
// types of one class or all in one of seven orders, and from it the user
// opens a type's specifications, searches the list, prints it, or gives the
// focused type to the unit the editor shows. Its height follows the screen.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "browser/DisplayList.h"
#include "platform/views/Dialog.h"

namespace tv {
class TButton;
class TScrollBar;
}  // namespace tv

namespace controls {
class TDataText;
}

namespace browser {

class TClassFilterButtons;
class TSortButtons;
class TUnitTypesList;

class TUnitTypesDialog : public tv::TDialog {
 public:
  // screenRows: the screen's height; classFilter: 0 for all classes, k for
  // class k - 1; focusRecord: the record number of the type to focus, or -1
  // for the first entry; unitName: the bottom line's text, shown only while
  // a game is open. The list is in the order BrowserSortBy names.
  TUnitTypesDialog(int screenRows, std::uint16_t classFilter, int focusRecord, std::optional<std::string> unitName);

  void HandleEvent(tv::TEvent& event) override;
  // Keeps the width and takes the height from the screen, whatever the
  // bounds asked for, so that a resize lays the browser out anew.
  void ChangeBounds(const tv::TRect& bounds) override;

  // Lists the types of filter in the current order, the first one focused.
  void ShowClass(std::uint16_t filter);
  // Lists the same types in order sortBy, the focused type still focused.
  void ShowOrder(std::uint16_t sortBy);

  // The focused entry, or nullptr when the list is empty.
  const std::string* FocusedEntry() const;
  const TTypeDisplayList& DisplayList() const { return *displayList_; }

  TSortButtons* SortButtons = nullptr;
  TClassFilterButtons* ClassButtons = nullptr;
  TUnitTypesList* List = nullptr;

 private:
  void Layout(int height);
  // Gives the list box list with entry focus focused, then drops the old list.
  void ShowList(std::unique_ptr<TTypeDisplayList> list, int focus);
  void Assign();
  void Print();

  std::unique_ptr<TTypeDisplayList> displayList_;
  tv::TScrollBar* scrollBar_ = nullptr;
  std::array<tv::TButton*, 5> buttons_{};
  controls::TDataText* unitName_ = nullptr;
};

// Runs the browser. From the menu it shows all classes with the first entry
// focused; from the editor the class of the current unit's type with that
// type focused. With a game open, the editor's fields are first validated
// and committed (a refusing field shows its message and the browser does not
// open) and shown again from the unit once the browser has closed.
void BrowseUnitTypes(bool fromMenu);

}  // namespace browser
