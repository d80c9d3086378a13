/*
 * Builds the window that lists the changes and turns its buttons' commands into calls on the edit
 * history. The base dialog handles an event first; an Undo, Redo or Revert command still standing
 * afterwards is carried out, and then the list and the two step commands are brought up to date.
 * ShowChanges ends the step in progress before it builds the window, because the constructor
 * already asks CanUndo and CanRedo.
 */
#include "editor/ChangesDialog.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "common/AppState.h"
#include "common/Commands.h"
#include "common/HelpContexts.h"
#include "common/MessageBox.h"
#include "editor/ChangesList.h"
#include "editor/EditHistory.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/ExecDialog.h"
#include "platform/views/Program.h"
#include "platform/views/ScrollBar.h"

namespace editor {

namespace {

constexpr int kWidth = 80;
// The frame, the buttons' two rows and a blank row around the list.
constexpr int kRowsAroundList = 5;

}  // namespace

// On a screen of 25 rows the window is 23 high and the list fills rows 1 to 18. The lower limit of
// 8 rows still leaves the list 3.
TChangesDialog::TChangesDialog(int screenHeight)
    : tv::TDialog(tv::TRect(0, 0, kWidth, std::max(screenHeight - 2, kRowsAroundList + 3)), "Changes") {
  using tv::TRect;
  options |= tv::ofCentered;
  helpCtx = common::hcChanges;
  const int listBottom = size.y - 4;
  auto* bar = new tv::TScrollBar(TRect(size.x - 3, 1, size.x - 2, listBottom));
  Insert(bar);
  List = new TChangesList(TRect(2, 1, size.x - 3, listBottom), bar);
  Insert(List);
  const int y = size.y - 3;
  Insert(new tv::TButton(TRect(14, y, 24, y + 2), "~U~ndo", common::cmUndo, tv::bfNormal));
  Insert(new tv::TButton(TRect(26, y, 36, y + 2), "~R~edo", common::cmRedo, tv::bfNormal));
  Insert(new tv::TButton(TRect(38, y, 52, y + 2), "Rev~e~rt...", common::cmRevert, tv::bfNormal));
  Insert(new tv::TButton(TRect(54, y, 64, y + 2), "~O~K", tv::cmOK, tv::bfDefault));
  EnableStepCommands();
  List->Select();
}

void TChangesDialog::Refresh() {
  List->Refresh();
  EnableStepCommands();
}

void TChangesDialog::EnableStepCommands() {
  for (const auto& [command, enabled] : {std::pair{common::cmUndo, CanUndo()}, std::pair{common::cmRedo, CanRedo()}})
    if (enabled)
      EnableCommand(command);
    else
      DisableCommand(command);
}

void TChangesDialog::AskRevert() {
  const std::uint16_t answer =
      common::MessageBox(common::FitPath("Discard the changes to ", common::GameFileName, "?"),
                         std::uint16_t{common::mbConfirmation} | common::mbYesButton | common::mbCancelButton);
  // Closing the box in another way than with Yes leaves the game and the history untouched.
  if (answer == tv::cmYes) RevertToFile();
}

void TChangesDialog::HandleEvent(tv::TEvent& event) {
  tv::TDialog::HandleEvent(event);
  if (event.what != tv::evCommand) return;
  switch (event.message.command) {
    case common::cmUndo:
      Undo();
      break;
    case common::cmRedo:
      Redo();
      break;
    case common::cmRevert:
      AskRevert();
      break;
    default:
      // A command not handled here keeps its event uncleared and does not rebuild the list.
      return;
  }
  ClearEvent(event);
  Refresh();
}

void ShowChanges() {
  TGameDialog* dialog = Editor();
  // Without an editor, or with a field that fails validation, no step is ended and no window
  // opens.
  if (dialog == nullptr || !dialog->Valid(tv::cmOK)) return;
  EndStep();
  tv::ExecDialog(*tv::TProgram::deskTop,
                 std::make_unique<TChangesDialog>(tv::TProgram::application->GetExtent().b.y));
}

}  // namespace editor
