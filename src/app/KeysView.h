#pragma once
// TKeysView: the list of the "Keys" window, one key line a row, the keys in
// a column of their own and headings highlighted. It scrolls with its
// vertical scroll bar (shown only when the list is longer than the view),
// the cursor keys, PgUp, PgDn, Home, End and the wheel.
#include <vector>

#include "app/KeysText.h"
#include "platform/views/View.h"

namespace tv {
class TScrollBar;
}

namespace app {

class TKeysView : public tv::TView {
 public:
  TKeysView(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, std::vector<TKeyLine> lines);

  void Draw() override;
  const tv::TPalette& GetPalette() const override;
  void HandleEvent(tv::TEvent& event) override;

  // The columns of the keys; their descriptions start two columns after.
  static constexpr int kKeysWidth = 14;

 private:
  int Top() const;
  void ScrollTo(int top);

  tv::TScrollBar* vScrollBar_;
  std::vector<TKeyLine> lines_;
};

}  // namespace app
