#pragma once
// TMenuBox: a drop-down menu in a single-line frame with a shadow. Items show
// their name at the left and their shortcut text right-aligned; separators
// are horizontal lines joined to the frame.
#include "platform/views/MenuView.h"

namespace tv {

class TMenuBox : public TMenuView {
 public:
  // menu stays owned by the caller (usually the menu bar's table).
  TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parent);

  void Draw() override;

  // The bounds a box for menu takes with its top left corner at `at`, moved
  // back inside limits where it would stick out.
  static TRect BoundsFor(const TMenu& menu, TPoint at, const TRect& limits);

 protected:
  bool Horizontal() const override { return false; }
  int ItemAt(TPoint local) const override;
  TRect SubMenuBounds(int item) const override;
};

}  // namespace tv
