#pragma once
// TDialog: a grey window for controls. Esc gives cmCancel, Enter presses the
// default button (a cmDefault broadcast to the dialog's controls). Run modally,
// it ends on cmOK, cmCancel, cmYes or cmNo once Valid of that command passes;
// cmCancel is never refused. Movable and closable; a dialog whose flags are
// cleared cannot be moved or closed.
#include "platform/views/Window.h"

namespace tv {

class TDialog : public TWindow {
 public:
  TDialog(const TRect& bounds, std::string_view title);

  void HandleEvent(TEvent& event) override;
  const TPalette& GetPalette() const override;
  bool Valid(std::uint16_t command) override;
};

}  // namespace tv
