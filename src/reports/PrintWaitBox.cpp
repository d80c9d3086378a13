#include "reports/PrintWaitBox.h"

#include "platform/screen/KeyCodes.h"
#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Dialog.h"
#include "platform/views/Program.h"
#include "platform/views/StaticText.h"

namespace reports {

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 8;
constexpr int kButtonWidth = 10;
// How long a look at the keyboard may wait for the terminal's bytes.
constexpr int kLookMs = 1;

}  // namespace

PrintWaitBox::~PrintWaitBox() {
  sys::SetWaitNotice(nullptr);
  Hide();
}

void PrintWaitBox::Show(const std::string& what) {
  tv::TProgram* app = tv::TProgram::application;
  if (app == nullptr || box_ != nullptr) return;
  // Placed as a message box is, over the desktop's middle.
  const tv::TPoint desk = tv::TProgram::deskTop != nullptr ? tv::TProgram::deskTop->size : app->size;
  tv::TRect bounds(0, 0, kWidth, kHeight);
  bounds.Move((desk.x - kWidth) / 2, (desk.y - kHeight) / 2);
  auto* dialog = new tv::TDialog(bounds, "Information");
  dialog->Insert(new tv::TStaticText(tv::TRect(3, 2, kWidth - 2, kHeight - 3), "\x03Printing to " + what + "..."));
  const int x = (kWidth - kButtonWidth) / 2;
  auto* cancel = new tv::TButton(tv::TRect(x, kHeight - 3, x + kButtonWidth, kHeight - 1), "Cancel", tv::cmCancel,
                                 tv::bfNormal);
  dialog->Insert(cancel);
  app->Insert(dialog);
  box_ = dialog;
  cancel_ = cancel;
  app->Redraw();
  // What was typed before the box showed was typed blind: only Esc counts.
  ReadInput(true);
}

bool PrintWaitBox::Cancelled() {
  if (box_ != nullptr && !cancelled_) ReadInput(false);
  return cancelled_;
}

void PrintWaitBox::ReadInput(bool atShow) {
  tv::TProgram& app = *tv::TProgram::application;
  tv::TEvent event;
  while (!cancelled_ && app.PollEvent(event, kLookMs, !atShow)) {
    if (event.what == tv::evCommand && event.message.command == tv::cmQuit) {
      // Asked to quit: the wait ends by itself; the program's loop still
      // needs to hear it.
      app.PostEvent(event);
      return;
    }
    if (event.what == tv::evKeyDown) {
      const std::uint16_t key = event.keyDown.keyCode;
      cancelled_ = key == screen::kbEsc || (!atShow && (key == screen::kbEnter || key == screen::kbSpace));
    } else if (event.what == tv::evMouseDown) {
      cancelled_ = !atShow && cancel_->MouseInView(event.mouse.where);
    }
    // A resize was laid out by the application: the box is drawn again.
    app.Redraw();
  }
}

void PrintWaitBox::Hide() {
  if (box_ == nullptr) return;
  tv::TProgram& app = *tv::TProgram::application;
  app.Delete(box_);
  box_ = nullptr;
  cancel_ = nullptr;
  // Keys typed during the wait are dropped with it.
  tv::TEvent event;
  while (app.PollEvent(event, kLookMs, false)) {
    if (event.what == tv::evCommand && event.message.command == tv::cmQuit) {
      app.PostEvent(event);
      break;
    }
  }
  tv::TProgram::Invalidate();
}

}  // namespace reports
