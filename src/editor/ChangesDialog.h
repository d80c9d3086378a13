#pragma once
// The Changes window (Ctrl-D in the editor): what a save would change in
// the file as last read or successfully written, one line per field, a
// unit's changes together under its name, and what every save writes by
// itself apart. Undo, Redo and Revert... act on the game and the list
// follows; OK or Esc closes it.
#include <string>
#include <vector>

#include "platform/views/Dialog.h"

namespace tv {
class TListBox;
}

namespace editor {

inline constexpr const char* kNoChangesSinceRead = "No changes since the file was read.";
inline constexpr const char* kNoChangesSinceSaved = "No changes since it was saved.";
inline constexpr const char* kUnfinishedSave = "The file holds a save that did not finish.";

// The window's lines for the game as it is now.
std::vector<std::string> ChangesLines();

class TChangesDialog : public tv::TDialog {
 public:
  explicit TChangesDialog(int screenHeight);

  void HandleEvent(tv::TEvent& event) override;

  tv::TListBox* List = nullptr;

 private:
  // The lines again, and Undo and Redo enabled as there is a step for them.
  void Refresh();
  // "Discard the changes to PATH?"; Yes reverts.
  void AskRevert();

  std::vector<std::string> lines_;
};

// Validated like a save, the editor's last edit ends its step, then the
// window runs on the desktop.
void ShowChanges();

}  // namespace editor
