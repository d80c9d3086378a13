#pragma once
// TEditorApp: the application. Its constructor runs the start-up sequence:
// game commands disabled before the menu bar exists, the configuration
// file's place settled, the views created, the equipment table located and
// loaded, then the game named on the command line opened.
#include <string>
#include <string_view>

#include "platform/views/Application.h"

namespace app {

class TEditorApp : public tv::TApplication {
 public:
  // programDir: the directory the program was started from (VARNOK.CFG is
  // looked for beside it); argument: the first command-line argument, empty
  // when there is none.
  TEditorApp(screen::Driver& screenDriver, const std::string& programDir, std::string_view argument);

  // True when the user cancelled the location dialog: the program ends at
  // once, without running, with exit code 0.
  bool StartupCancelled() const { return startupCancelled_; }

  void HandleEvent(tv::TEvent& event) override;
  // F1 anywhere opens the "Keys" window for the screen in front.
  bool NextEvent(tv::TEvent& event) override;
  // Runs the change test and keeps the menu bar's changed mark up to date.
  void Idle() override;

 protected:
  tv::TView* InitMenuBar(tv::TRect r) override;
  tv::TView* InitStatusLine(tv::TRect r) override;

 private:
  // The game numbered by the command-line argument, or the usage box.
  void OpenArgumentGame(std::string_view argument);
  // Ends the main loop, after the save question when the open game changed.
  void Exit();

  bool startupCancelled_ = false;
};

}  // namespace app
