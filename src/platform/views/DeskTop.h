#pragma once
// TDeskTop: the group that holds the windows and dialogs, over a background
// of light shade characters.
#include "platform/views/Background.h"
#include "platform/views/Group.h"

namespace tv {

class TDeskTop : public TGroup {
 public:
  explicit TDeskTop(const TRect& bounds);

  TBackground* background;
};

}  // namespace tv
