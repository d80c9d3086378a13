#pragma once
// TEditorMenuBar: the menu bar, with "Changed" at the right end of its row
// while the open game has changes that were not written (GameModified).
#include "platform/views/MenuBar.h"

namespace app {

class TEditorMenuBar : public tv::TMenuBar {
 public:
  using tv::TMenuBar::TMenuBar;

  void Draw() override;
  // Redraws the bar when the mark no longer says what GameModified says.
  void UpdateMark();

 private:
  bool marked_ = false;
};

}  // namespace app
