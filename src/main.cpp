// Varnok: answers options (--help, --version and the commands without a
// screen) at once; otherwise starts the application on the terminal and
// runs it until Exit.
// The terminal driver restores the terminal on every way out: its
// destructor here, the fatal I/O error report, exceptions and signals.
// SIGINT, SIGTERM and SIGHUP end the run like a quit; the changes to the
// open game are then kept in a new file and the process exits with 128 +
// the signal's number. An exception that ends the event loop keeps them
// the same way and ends with status 1.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "app/EditorApp.h"
#include "app/Rescue.h"
#include "app/ScriptCommands.h"
#include "platform/screen/TerminalDriver.h"
#include "platform/system/Paths.h"
#include "platform/system/TerminalText.h"

namespace {

// Writes text to stream; a failed write (a full disk, a closed output) is
// reported and gives status 1, never 0.
int Print(std::string_view text, std::FILE* stream, int status) {
  if (std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0) return status;
  std::fprintf(stderr, "varnok: cannot write the text: %s\n", std::strerror(errno));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) fails with "File too large"
  // and is told like any failed write; it never ends the program.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string_view argument = argc > 1 ? argv[1] : "";
  switch (app::KindOfArgument(argument)) {
    case app::ArgumentKind::Options:
      // These need no terminal and write no file. A reader that went away
      // makes a write fail, told with status 2; it never ends the program.
      std::signal(SIGPIPE, SIG_IGN);
      return app::RunScript(argc, argv, sys::ProgramDir(argc > 0 ? argv[0] : "varnok"));
    case app::ArgumentKind::Bad:
      // On a terminal the usage box says it; without one, standard error.
      // The argument itself is never echoed: it may hold bytes a terminal
      // would obey.
      if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return Print(app::kUsageLines, stderr, 1);
      break;
    case app::ArgumentKind::Game:
      break;
  }
  // A reader that went away makes a write fail; it never ends the program.
  std::signal(SIGPIPE, SIG_IGN);
  const std::string programDir = sys::ProgramDir(argc > 0 ? argv[0] : "varnok");
  std::string report;
  int status = 0;
  try {
    screen::TerminalDriver driver;
    app::TEditorApp application(driver, programDir, argument);
    if (!application.StartupCancelled()) status = app::RunRescuingEdits(application, &report);
  } catch (const std::exception& e) {
    report = "varnok: " + sys::TerminalText(e.what());
    status = 1;
  }
  // Printed once the driver has put the terminal back.
  if (!report.empty()) std::fprintf(stderr, "%s\n", report.c_str());
  return status;
}
