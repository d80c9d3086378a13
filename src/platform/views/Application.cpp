/*
 * Passes suspend and resume on to the driver, with a resize after resuming, and supplies a plain
 * desktop but no menu bar or status line.
 */
#include "platform/views/Application.h"

namespace tv {

TApplication::TApplication(screen::Driver& screenDriver) : TProgram(screenDriver) {}

void TApplication::Suspend() { driver.Suspend(); }

void TApplication::Resume() {
  driver.Resume();
  Resize();
}

TView* TApplication::InitMenuBar(TRect) { return nullptr; }

TView* TApplication::InitStatusLine(TRect) { return nullptr; }

TDeskTop* TApplication::InitDeskTop(TRect r) { return new TDeskTop(r); }

}  // namespace tv
