#pragma once
// TGameFileInfoPane: two rows under the file list, in the dialog's
// information-pane colour: the expanded directory and wildcard being
// listed, and the focused entry's name followed by its game's title.
#include "filedialogs/GameFileRec.h"
#include "platform/views/View.h"

namespace filedialogs {

class TGameFileInfoPane : public tv::TView {
 public:
  explicit TGameFileInfoPane(const tv::TRect& bounds);

  void Draw() override;
  const tv::TPalette& GetPalette() const override;
  void HandleEvent(tv::TEvent& event) override;

  // The entry last focused in the list.
  TGameFileRec file;
};

}  // namespace filedialogs
