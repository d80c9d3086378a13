/*
 * Shows the modal About box: a fixed text above a centred OK button, checked by the application
 * and then run on the desktop.
 */
#include "app/About.h"

#include <memory>
#include <utility>

#include "common/HelpContexts.h"
#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Dialog.h"
#include "platform/views/ExecDialog.h"
#include "platform/views/Program.h"
#include "platform/views/StaticText.h"

namespace app {

namespace {

// Lines break at CR; character 3 at a line's start centres it.
constexpr const char* kAboutText =
    "\r"
    "\x03Varnok v. " VARNOK_VERSION "\r"
    "\x03\"Fantasy General\"(TM) utility\r"
    "\r"
    "\x03" "Edits saved games: units, gold,\r"
    "\x03turn, characters, research and items.\r"
    "\r"
    "\x03Written for the Varnok project.";

}  // namespace

void ShowAbout() {
  auto dialog = std::make_unique<tv::TDialog>(tv::TRect(0, 0, 45, 18), "About the Program");
  dialog->options |= tv::ofCentered;
  dialog->helpCtx = common::hcAbout;
  dialog->Insert(new tv::TStaticText(tv::TRect(1, 1, 44, 17), kAboutText));
  // The button's rows 15 and 16 lie inside the text view's rectangle, but the eight lines of text
  // end at row 8, so it covers none of them.
  auto* ok = new tv::TButton(tv::TRect(17, 15, 27, 17), "~O~K", tv::cmOK, tv::bfDefault);
  ok->options |= tv::ofCenterX;
  dialog->Insert(ok);
  // The dialog is given up before the check; from here on, only the pointer ValidView returns is
  // owned.
  std::unique_ptr<tv::TView> view(tv::TProgram::application->ValidView(dialog.release()));
  tv::ExecDialog(*tv::TProgram::deskTop, std::move(view));
}

}  // namespace app
