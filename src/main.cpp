// Varnok: starts the application on the terminal and runs it until Exit.
// The terminal driver restores the terminal on every way out: its
// destructor here, the fatal I/O error report, exceptions and signals.
#include <cstdio>
#include <exception>

#include "app/EditorApp.h"
#include "platform/screen/CursesDriver.h"
#include "platform/system/Paths.h"

int main(int argc, char** argv) {
  const std::string programDir = sys::ProgramDir(argc > 0 ? argv[0] : "varnok");
  try {
    screen::CursesDriver driver;
    app::TEditorApp application(driver, programDir, argc > 1 ? argv[1] : "");
    if (!application.StartupCancelled()) application.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "varnok: %s\n", e.what());
    return 1;
  }
  return 0;
}
