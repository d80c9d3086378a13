/*
 * Runs the unit type browser: a list of types with clusters for class and order, and buttons to
 * assign, inspect, search and print. BrowseUnitTypes settles the editor's pending input, picks the
 * class and entry to open on, runs the dialog and then refreshes the editor. Inside the dialog,
 * each change of class or order builds a new list that ShowList installs, and the commands work on
 * that list and its focus. The order and class in use live in the browser's program-wide state,
 * which BuildDisplayList updates.
 */
#include "browser/UnitTypesDialog.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "browser/AssignType.h"
#include "browser/BrowserButtons.h"
#include "browser/BrowserState.h"
#include "browser/SearchTypes.h"
#include "browser/TypeSpecsDialog.h"
#include "browser/UnitTypesList.h"
#include "common/AppState.h"
#include "common/Commands.h"
#include "common/HelpContexts.h"
#include "controls/DataText.h"
#include "editor/EditHistory.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "editor/UnitFields.h"
#include "editor/UnitNameLine.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/NameTables.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/Button.h"
#include "platform/views/Cluster.h"
#include "platform/views/DeskTop.h"
#include "platform/views/ExecDialog.h"
#include "platform/views/Label.h"
#include "platform/views/Program.h"
#include "platform/views/ScrollBar.h"
#include "reports/TypeSpecsReport.h"

namespace browser {

namespace {

constexpr int kWidth = 77;
constexpr char kDownTriangle = 31;
// Left edges of the five buttons, and the right edge of the last.
constexpr std::array<int, 6> kButtonX = {1, 13, 22, 32, 41, 51};

// The dialog is three rows lower than the screen (menu bar, bottom row and
// one to spare); never less than nothing.
int DialogHeight(int screenRows) { return std::max(0, screenRows - 3); }

// The fallback serves when no application object exists to ask for its size.
int ScreenRows(int fallback) {
  return tv::TProgram::application != nullptr ? tv::TProgram::application->size.y : fallback;
}

// The list and its scroll bar end five rows above the dialog's bottom; on a
// screen too low for that the list has no rows.
tv::TRect ListBounds(int height) { return {3, 2, 48, std::max(2, height - 5)}; }
// Must end on the same row as ListBounds. On 25 screen rows the dialog has 22, and both run from 2
// to 17, which is 15 rows.
tv::TRect ScrollBarBounds(int height) { return {48, 2, 49, std::max(2, height - 5)}; }
// Each button ends where the next begins, which is why five buttons need six edges.
tv::TRect ButtonBounds(std::size_t i, int height) { return {kButtonX[i], height - 4, kButtonX[i + 1], height - 2}; }
// 28 columns: the longest unit name shows whole.
tv::TRect UnitNameBounds(int height) { return {3, height - 2, 31, height - 1}; }

// Item 0 stands for all classes and item k + 1 for class k, the same numbering as the class
// filter. The two blanks before "All" take the place of a glyph and its blank, and Print relies on
// every item having these two characters in front.
std::vector<std::string> ClassItems() {
  std::vector<std::string> items = {"  All"};
  for (int k = 0; k < gamedata::kClassCount; ++k)
    items.push_back(std::string(1, static_cast<char>(gamedata::ClassGlyphs[static_cast<std::size_t>(k)])) + ' ' +
                    std::string(gamedata::ClassNames[static_cast<std::size_t>(k)]));
  return items;
}

// The names stand in the order of the kSort values, so a button's index is also its sort order.
std::vector<std::string> SortItems() { return {SortOrderNames.begin(), SortOrderNames.end()}; }

// The index of the entry naming record, or 0.
int EntryOfRecord(const TTypeDisplayList& list, int record) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (gamedata::KeyRecordNumber(list[i]) == record) return static_cast<int>(i);
  return 0;
}

// A cluster item's text without its hot-key markers.
std::string ItemHeading(const tv::TCluster& cluster, int item) {
  std::string text = cluster.ItemText(item);
  std::erase(text, '~');
  return text;
}

// Falls back to the first entry when the key is not in the list.
int EntryOfKey(const TTypeDisplayList& list, const std::string& key) {
  const auto at = std::find(list.begin(), list.end(), key);
  return at == list.end() ? 0 : static_cast<int>(at - list.begin());
}

}  // namespace

// Builds the controls first and fills them last, since ShowList needs List to exist. A negative
// focusRecord opens on the first entry, and without a unitName no name line is made, so unitName_
// has to be tested before use.
TUnitTypesDialog::TUnitTypesDialog(int screenRows, std::uint16_t classFilter, int focusRecord,
                                   std::optional<std::string> unitName)
    : tv::TDialog(tv::TRect(0, 0, kWidth, DialogHeight(screenRows)), "Unit Types") {
  using tv::TRect;
  helpCtx = common::hcUnitTypes;
  const int height = DialogHeight(screenRows);
  // Made before the list, whose constructor takes it.
  scrollBar_ = new tv::TScrollBar(ScrollBarBounds(height));
  List = new TUnitTypesList(ListBounds(height), 2, scrollBar_);
  Insert(new tv::TLabel(TRect(3, 1, 45, 2), "~C~lass/Description", List));
  Insert(scrollBar_);
  Insert(List);
  ClassButtons = new TClassFilterButtons(TRect(52, 2, 74, 13), ClassItems(), *this);
  Insert(ClassButtons);
  Insert(new tv::TLabel(TRect(52, 1, 72, 2), "~D~isplay", ClassButtons));
  SortButtons = new TSortButtons(TRect(52, 14, 74, 21), SortItems(), *this);
  Insert(SortButtons);
  Insert(new tv::TLabel(TRect(52, 13, 71, 14), "Sort ~b~y", SortButtons));
  const std::array<std::pair<std::string, std::uint16_t>, 5> buttons = {{
      {std::string("~A~ssign ") + kDownTriangle, common::cmAssignType},
      {"Sp~e~cs", common::cmShowSpecs},
      {"~S~earch", common::cmSearchTypes},
      {"~P~rint", common::cmPrintTypes},
      {"~O~K", tv::cmOK},
  }};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const std::uint16_t kind = buttons[i].second == common::cmShowSpecs ? tv::bfDefault : tv::bfNormal;
    buttons_[i] = new tv::TButton(ButtonBounds(i, height), buttons[i].first, buttons[i].second, kind);
    Insert(buttons_[i]);
  }
  if (unitName) {
    unitName_ = new controls::TDataText(UnitNameBounds(height), *unitName);
    Insert(unitName_);
  }

  // This also stores classFilter in BrowserClassFilter, so the class of an earlier opening does
  // not carry over, while the order does.
  auto list = BuildDisplayList(BrowserSortBy, classFilter);
  const int focus = focusRecord < 0 ? 0 : EntryOfRecord(*list, focusRecord);
  ShowList(std::move(list), focus);
  // The clusters are set to the class and order the list was just built with, so that buttons and
  // list agree from the start.
  ClassButtons->SetData(&classFilter);
  SortButtons->SetData(&BrowserSortBy);
  List->Select();
}

// Places the parts that depend on the dialog's height; the clusters and labels keep their fixed
// rows.
void TUnitTypesDialog::Layout(int height) {
  scrollBar_->Locate(ScrollBarBounds(height));
  List->Locate(ListBounds(height));
  // A page is all the entries in sight: 15 rows in 2 columns make 30. The lower limit of 1 keeps
  // the step usable when the list has no rows.
  scrollBar_->SetStep(std::max(1, List->size.y * List->numCols), 1);
  List->FocusItemNum(List->focused);  // keeps the focused entry in sight
  for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->Locate(ButtonBounds(i, height));
  if (unitName_ != nullptr) unitName_->Locate(UnitNameBounds(height));
}

void TUnitTypesDialog::ChangeBounds(const tv::TRect& bounds) {
  // Adding 3 undoes what DialogHeight subtracts, so without an application the height asked for is
  // kept: 22 becomes 25 and then 22 again.
  const int height = DialogHeight(ScreenRows(bounds.Height() + 3));
  // Only the position is taken from bounds. The width is fixed, and the height follows the screen.
  tv::TDialog::ChangeBounds(tv::TRect(bounds.a.x, bounds.a.y, bounds.a.x + kWidth, bounds.a.y + height));
  if (List != nullptr) Layout(height);
}

void TUnitTypesDialog::ShowList(std::unique_ptr<TTypeDisplayList> list, int focus) {
  const tv::TListBoxRec record{list.get(), focus};
  List->SetData(&record);
  // The dialog owns the list. The old one is destroyed by this assignment, so List must have been
  // given the new one before it; moving the pointer does not move the entries.
  displayList_ = std::move(list);
}

// Null when the list is empty, as a class without types makes it. The pointer goes into
// displayList_ and is good only until the next ShowList.
const std::string* TUnitTypesDialog::FocusedEntry() const {
  const auto focused = static_cast<std::size_t>(List->focused);
  return focused < displayList_->size() ? &(*displayList_)[focused] : nullptr;
}

// Another class holds other types, so the focus starts again at the top.
void TUnitTypesDialog::ShowClass(std::uint16_t filter) { ShowList(BuildDisplayList(BrowserSortBy, filter), 0); }

void TUnitTypesDialog::ShowOrder(std::uint16_t sortBy) {
  const std::string* entry = FocusedEntry();
  const std::string focused = entry != nullptr ? *entry : std::string();
  auto list = BuildDisplayList(sortBy, BrowserClassFilter);
  // The class stays the same and a key's text does not depend on the order, so the focused type is
  // found again at its new position. From an empty list the key is empty and the focus is 0.
  const int focus = EntryOfKey(*list, focused);
  ShowList(std::move(list), focus);
}

void TUnitTypesDialog::Assign() {
  const std::string* entry = FocusedEntry();
  // The browser closes only after a successful assignment; otherwise it stays open.
  if (entry != nullptr && AssignType(*entry)) EndModal(tv::cmOK);
}

void TUnitTypesDialog::Print() {
  // The class items begin with the glyph (or two blanks) and a blank.
  const std::string classHeading = ItemHeading(*ClassButtons, ClassButtons->value).substr(2);
  // The report gets the list as it stands, so its class and order match the headings taken from
  // the pressed buttons.
  reports::PrintTypeSpecs(*displayList_, classHeading, ItemHeading(*SortButtons, SortButtons->value));
}

// Handles the browser's own commands and clears each one, so that the base class, called last for
// every event, does not act on it again. Other events, cmOK among them, reach it untouched.
void TUnitTypesDialog::HandleEvent(tv::TEvent& event) {
  if (event.what == tv::evCommand) {
    switch (event.message.command) {
      case common::cmSearchTypes:
        SearchTypes(*List);
        ClearEvent(event);
        break;
      case common::cmShowSpecs:
        ShowSpecifications(*List);
        ClearEvent(event);
        break;
      case common::cmAssignType:
        Assign();
        ClearEvent(event);
        break;
      case common::cmPrintTypes:
        Print();
        ClearEvent(event);
        break;
      default:
        break;
    }
  } else if (event.what == tv::evKeyDown && event.keyDown.keyCode == screen::kbIns &&
             common::GameDialog != nullptr) {
    // Ins does the same as the Assign button, but only while there is a game dialog; otherwise the
    // key goes on to the base class.
    Assign();
    ClearEvent(event);
  }
  tv::TDialog::HandleEvent(event);
}

void BrowseUnitTypes(bool fromMenu) {
  editor::TGameDialog* editorDialog = editor::Editor();
  // Closes the edit step in progress, so that earlier typing is not joined with an assignment made
  // in the browser.
  editor::EndStep();
  // What was typed in the editor must be in the record before AssignType changes it and the fields
  // are shown anew. If the fields are refused, the browser does not open.
  if (editorDialog != nullptr && !editor::CommitEditorFieldsChecked()) return;
  std::uint16_t filter = 0;
  int focusRecord = -1;
  if (!fromMenu && editor::CurrentUnit != nullptr) {
    focusRecord = editor::CurrentUnit->TypeIndex;
    // Filter 0 means all classes, so the unit's class is moved up by one: class 3 gives filter 4.
    // The list then opens on the unit's own class with its type focused.
    filter = static_cast<std::uint16_t>(gamedata::KeyClass(gamedata::TypeText(editor::CurrentUnit->TypeIndex)) + 1);
  }
  std::optional<std::string> unitName;
  if (editorDialog != nullptr) unitName = editorDialog->UnitNameLine->data;
  tv::ExecDialog(*tv::TProgram::deskTop,
                 std::make_unique<TUnitTypesDialog>(ScreenRows(25), filter, focusRecord, std::move(unitName)));
  // AssignType writes to the unit's record, not to the editor's fields, so they are filled again
  // from it.
  if (editor::Editor() != nullptr) editor::ShowUnitFields();
  // An Assign, with the rename it made, is one step.
  editor::EndStep();
}

}  // namespace browser
