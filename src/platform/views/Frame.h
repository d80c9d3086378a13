#pragma once
// TFrame: the border of a window, with its title centred on the top line and
// the icons the window's flags ask for. A double line while the window is
// active, a single one otherwise. The close icon sends cmClose, the top line
// drags a movable window, the bottom right corner resizes a growable one.
#include "platform/views/View.h"

namespace tv {

class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;

 private:
  // Tracks the mouse over an icon; true when it is released on the icon.
  bool TrackIcon(TEvent& event, int from, int to);
};

}  // namespace tv
