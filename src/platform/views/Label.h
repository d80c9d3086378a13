#pragma once
// TLabel: the caption of another view (its link). Alt+hot key, the plain hot
// letter when the focused view does not take it, and a click select the
// link; the label is shown highlighted while its link has the focus.
#include "platform/views/StaticText.h"

namespace tv {

class TLabel : public TStaticText {
 public:
  TLabel(const TRect& bounds, std::string_view text, TView* link);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  TView* link;

 protected:
  bool light_ = false;

 private:
  void FocusLink(TEvent& event);
};

}  // namespace tv
