/*
 * Turns keys into commands and commands into the end of a modal run. TWindow sees each event
 * first, so only what it leaves uncleared is acted on here. Esc does not end the dialog directly
 * but queues cmCancel.
 */
#include "platform/views/Dialog.h"

#include "platform/screen/KeyCodes.h"

namespace tv {

TDialog::TDialog(const TRect& bounds, std::string_view aTitle)
    : TWindow(bounds, aTitle, wnNoNumber) {
  growMode = 0;
  flags = wfMove | wfClose;
}

const TPalette& TDialog::GetPalette() const {
  // The grey dialog: the 32 dialog entries of the application palette.
  static const TPalette gray = [] {
    TPalette p;
    // Colour n maps to entry n + 31, so a cluster's normal colour 16 becomes 47.
    for (std::uint8_t i = 32; i < 64; ++i) p.push_back(i);
    return p;
  }();
  return gray;
}

void TDialog::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  if (event.what == evKeyDown) {
    if (event.keyDown.keyCode == screen::kbEsc) {
      TEvent e;
      e.what = evCommand;
      e.message.command = cmCancel;
      PutEvent(e);
      ClearEvent(event);
    } else if (event.keyDown.keyCode == screen::kbEnter) {
      // Only this dialog's controls: the default button presses itself.
      ClearEvent(event);
      Message(this, evBroadcast, cmDefault, nullptr);
    }
  } else if (event.what == evCommand) {
    switch (event.message.command) {
      case cmOK:
      case cmCancel:
      case cmYes:
      case cmNo:
        // When not modal, the command stays uncleared for other handlers.
        if (GetState(sfModal)) {
          EndModal(event.message.command);
          ClearEvent(event);
        }
        break;
      default:
        break;
    }
  }
}

bool TDialog::Valid(std::uint16_t command) {
  // Cancelling skips the group's check, so unfinished input cannot block it.
  return command == cmCancel || TGroup::Valid(command);
}

}  // namespace tv
