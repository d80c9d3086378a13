#pragma once
// TGameFileInputLine: the file dialog's name line. While it is not the
// selected control it follows the list: a focused file puts its name into
// it, a focused directory its name, "/" and the dialog's wildcard.
#include "platform/views/InputLine.h"

namespace filedialogs {

class TGameFileInputLine : public tv::TInputLine {
 public:
  TGameFileInputLine(const tv::TRect& bounds, int maxLen);

  void HandleEvent(tv::TEvent& event) override;
};

}  // namespace filedialogs
