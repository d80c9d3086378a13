#pragma once
// The Changes window (Ctrl-D in the editor): what a save would change in
// the file as last read or successfully written, one line per field, a
// unit's changes together under its name, and what every save writes by
// itself apart. Undo, Redo and Revert... act on the game and the list
// follows; OK or Esc closes it.
#include "platform/views/Dialog.h"

namespace editor {

class TChangesList;

class TChangesDialog : public tv::TDialog {
 public:
  explicit TChangesDialog(int screenHeight);

  void HandleEvent(tv::TEvent& event) override;

  TChangesList* List = nullptr;

 private:
  // The list again, and Undo and Redo enabled as there is a step for them.
  void Refresh();
  void EnableStepCommands();
  // "Discard the changes to PATH?"; Yes reverts.
  void AskRevert();
};

// Validated like a save, the editor's last edit ends its step, then the
// window runs on the desktop.
void ShowChanges();

}  // namespace editor
