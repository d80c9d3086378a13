// Varnok: starts the application on the terminal and runs it until Exit.
// The terminal driver restores the terminal on every way out: its
// destructor here, the fatal I/O error report, exceptions and signals.
// SIGINT, SIGTERM and SIGHUP end the run like a quit; the changes to the
// open game are then kept in a new file and the process exits with 128 +
// the signal's number. An exception that ends the event loop keeps them
// the same way and ends with status 1.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "app/EditorApp.h"
#include "app/Rescue.h"
#include "platform/screen/CursesDriver.h"
#include "platform/system/Paths.h"
#include "platform/system/TerminalText.h"

int main(int argc, char** argv) {
  // A reader that went away makes a write fail; it never ends the program.
  std::signal(SIGPIPE, SIG_IGN);
  const std::string programDir = sys::ProgramDir(argc > 0 ? argv[0] : "varnok");
  std::string report;
  int status = 0;
  try {
    screen::CursesDriver driver;
    app::TEditorApp application(driver, programDir, argc > 1 ? argv[1] : "");
    if (!application.StartupCancelled()) status = app::RunRescuingEdits(application, &report);
  } catch (const std::exception& e) {
    report = "varnok: " + sys::TerminalText(e.what());
    status = 1;
  }
  // Printed once the driver has put the terminal back.
  if (!report.empty()) std::fprintf(stderr, "%s\n", report.c_str());
  return status;
}
