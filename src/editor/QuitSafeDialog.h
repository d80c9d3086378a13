#pragma once
// TQuitSafeDialog: a dialog of the editor whose values survive a quit request
// (a hang-up, terminate or interrupt signal) that arrives while it runs.
// It then ends as with OK when its values changed since it opened and every
// one is valid, checked without a message: its caller stores them as OK
// does, and the rescue copy holds them. Otherwise it ends as with Cancel,
// so a dialog left as it opened changes nothing.
#include <cstdint>

#include "platform/views/Dialog.h"

namespace editor {

class TQuitSafeDialog : public tv::TDialog {
 public:
  using tv::TDialog::TDialog;

  std::uint16_t Execute() override;
};

}  // namespace editor
