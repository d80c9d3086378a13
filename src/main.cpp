// Varnok: starts the application on the terminal and runs it until Exit.
// The terminal driver restores the terminal on every way out: its
// destructor here, the fatal I/O error report, exceptions and signals.
// SIGINT, SIGTERM and SIGHUP end the run like a quit; the changes to the
// open game are then kept in a new file and the process exits with 128 +
// the signal's number.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "app/EditorApp.h"
#include "app/Rescue.h"
#include "platform/screen/CursesDriver.h"
#include "platform/screen/TerminalSignals.h"
#include "platform/system/Paths.h"

int main(int argc, char** argv) {
  // A reader that went away makes a write fail; it never ends the program.
  std::signal(SIGPIPE, SIG_IGN);
  const std::string programDir = sys::ProgramDir(argc > 0 ? argv[0] : "varnok");
  std::string rescued;
  int signal = 0;
  try {
    screen::CursesDriver driver;
    app::TEditorApp application(driver, programDir, argc > 1 ? argv[1] : "");
    if (!application.StartupCancelled()) application.Run();
    signal = screen::QuitSignal();
    if (signal != 0) rescued = app::RescueOpenGame();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "varnok: %s\n", e.what());
    return 1;
  }
  if (!rescued.empty()) std::fprintf(stderr, "%s\n", rescued.c_str());
  return signal != 0 ? 128 + signal : 0;
}
