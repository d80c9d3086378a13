#pragma once
// TDeskTop: the group that holds the windows and dialogs, over a background
// of light shade characters.
#include "platform/views/Background.h"
#include "platform/views/Group.h"

namespace tv {

class TDeskTop : public TGroup {
 public:
  explicit TDeskTop(const TRect& bounds);
  // While a view of the application itself runs in front of the desktop (a
  // message box), the desktop and its windows are inactive.
  void SetState(std::uint16_t state, bool enable) override;

  TBackground* background;
};

}  // namespace tv
