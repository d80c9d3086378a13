#include "app/Rescue.h"

#include <exception>

#include "app/SaveCommands.h"
#include "common/AppState.h"
#include "editor/GameDialog.h"
#include "editor/UnitFields.h"
#include "gamedata/RescueCopy.h"
#include "gamedata/SavedGame.h"
#include "platform/screen/TerminalSignals.h"
#include "platform/system/TerminalText.h"

namespace app {

std::string RescueOpenGame() {
  if (common::GameDialog == nullptr) return "";
  const std::string& path = common::GameFileName;
  // Must come before GameIsModified, which compares the unit table with its copy and would miss
  // edits still sitting in the fields.
  editor::CommitEditorFields();
  if (!GameIsModified()) return "";
  std::string where;
  const int e = gamedata::WriteRescueCopy(path, gamedata::SavedGame, editor::EditorGameValues(), &where);
  const std::string head = "varnok: the unsaved changes to " + sys::TerminalText(path);
  // The path, not the error code, tells whether a copy exists: an error with a path still means a
  // written file.
  if (where.empty()) return head + " could not be written.";
  const std::string done = head + " were written to " + sys::TerminalText(where);
  // In place, but its directory entry was not confirmed on the disk.
  return e == 0 ? done : done + ", but the disk did not confirm it.";
}

int RunRescuingEdits(tv::TProgram& application, std::string* report) {
  report->clear();
  try {
    application.Run();
  } catch (const std::exception& e) {
    *report = "varnok: " + sys::TerminalText(e.what());
    // The rescue may fail the same way (no memory left): the report stays.
    try {
      const std::string rescued = RescueOpenGame();
      if (!rescued.empty()) *report += "\n" + rescued;
    } catch (const std::exception&) {
      *report += "\nvarnok: the unsaved changes to " + sys::TerminalText(common::GameFileName) +
                 " could not be written.";
    }
    return 1;
  }
  // Alt+X on a screen too small to show the game keeps its edits as a
  // signal does; the program ends as any Exit does.
  if (application.QuitWhileTooSmall()) {
    *report = RescueOpenGame();
    return 0;
  }
  const int signal = screen::QuitSignal();
  if (signal == 0) return 0;
  *report = RescueOpenGame();
  return 128 + signal;
}

}  // namespace app
