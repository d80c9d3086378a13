#pragma once
// The box a report's wait shows once it has lasted a moment: "Printing to
// lp..." (or the device's name) with a Cancel button. Esc cancels, and so
// do a click on Cancel, Enter and Space once the box shows; every other key
// typed during the wait is dropped when it ends, so nothing typed blindly
// runs afterwards.
#include <string>

#include "platform/system/OutputWait.h"

namespace tv {
class TView;
}

namespace reports {

// Made around the writing of a report: the notice of its waits while it
// lives.
class PrintWaitBox final : public sys::WaitNotice {
 public:
  PrintWaitBox() { sys::SetWaitNotice(this); }
  ~PrintWaitBox() override;
  PrintWaitBox(const PrintWaitBox&) = delete;
  PrintWaitBox& operator=(const PrintWaitBox&) = delete;

  void Show(const std::string& what) override;
  bool Cancelled() override;
  void Hide() override;
  // True once the user cancelled the wait.
  bool WasCancelled() const { return cancelled_; }

 private:
  // Reads the input that is there; atShow: only Esc counts.
  void ReadInput(bool atShow);

  tv::TView* box_ = nullptr;
  tv::TView* cancel_ = nullptr;
  bool cancelled_ = false;
};

}  // namespace reports
