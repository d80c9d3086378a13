/*
 * Lets the user pick a magic item by name and stores its number in CurrentUnit. ChooseMagicItem
 * turns the focused text back into a number through MagicItemNumber, so the order of the list need
 * not match the order of the numbers.
 */
#include "editor/MagicItemsDialog.h"

#include <memory>
#include <string>

#include "common/HelpContexts.h"
#include "controls/DataText.h"
#include "editor/EditHistory.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "editor/UnitFields.h"
#include "editor/UnitNameLine.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/NameTables.h"
#include "platform/views/Button.h"
#include "platform/views/ExecDialog.h"
#include "platform/views/ListBox.h"
#include "platform/views/Program.h"
#include "platform/views/ScrollBar.h"

namespace editor {

namespace {

constexpr char kRightTriangle = 16;
constexpr int kWholeText = 255;  // a string's longest length

}  // namespace

TMagicItemsDialog::TMagicItemsDialog() : TQuitSafeDialog(tv::TRect(1, 1, 59, 21), "Magic Items") {
  using tv::TRect;
  options |= tv::ofCentered;
  helpCtx = common::hcMagicItems;
  // The 28 names fill the two columns of 14 rows: no scroll bar is shown.
  ItemList = new tv::TListBox(TRect(4, 2, 54, 16), 2, nullptr);
  ItemList->NewList(&gamedata::EquipmentTable.ItemNames);
  Insert(ItemList);
  const TGameDialog* editor = Editor();
  Insert(new controls::TDataText(TRect(28, 17, 57, 18), editor != nullptr ? editor->UnitNameLine->data : ""));
  Insert(new tv::TButton(TRect(2, 17, 14, 19), "Cancel", tv::cmCancel, tv::bfNormal));
  Insert(new tv::TButton(TRect(15, 17, 27, 19), std::string("~A~ssign ") + kRightTriangle, tv::cmOK, tv::bfDefault));
  ItemList->Select();
}

// The comparison is exact, and the first match wins if a name occurs twice.
int MagicItemNumber(std::string_view name) {
  for (std::size_t i = 0; i < gamedata::MagicItemNames.size(); ++i)
    if (gamedata::MagicItemNames[i] == name) return static_cast<int>(i);
  return -1;
}

void ChooseMagicItem() {
  if (CurrentUnit == nullptr) return;
  // Ending the step here keeps earlier typing apart from the assignment, which the last EndStep
  // closes as its own step.
  EndStep();
  // Typed values must reach the record first, because ShowUnitFields later shows the fields from
  // it again.
  if (!CommitEditorFieldsChecked()) return;
  tv::ExecDialog(*tv::TProgram::application, std::make_unique<TMagicItemsDialog>(),
                 [](TMagicItemsDialog& dialog, std::uint16_t result) {
                   if (result != tv::cmOK) return;
                   tv::TListBox& list = *dialog.ItemList;
                   const int item = MagicItemNumber(list.GetText(list.focused, kWholeText));
                   // An unknown name leaves the unit unchanged. Without this test the cast to a
                   // byte would turn -1 into 255.
                   if (item >= 0) {
                     CurrentUnit->MagicItem = static_cast<std::uint8_t>(item);
                     ShowUnitFields();
                   }
                 });
  EndStep();
}

}  // namespace editor
