#pragma once
// TApplication: the program with the standard views. Derived applications
// override the factories (the menu bar above all) and call Init() in their
// constructor before they use the desktop.
#include "platform/views/DeskTop.h"
#include "platform/views/Program.h"

namespace tv {

class TApplication : public TProgram {
 public:
  explicit TApplication(screen::Driver& screenDriver);

  // Leaves the screen (job control, a shell) and comes back with a repaint.
  void Suspend();
  void Resume();

 protected:
  TView* InitMenuBar(TRect r) override;     // none by default
  TView* InitStatusLine(TRect r) override;  // none: the bottom row stays blank
  TDeskTop* InitDeskTop(TRect r) override;
};

}  // namespace tv
