#include "app/Rescue.h"

#include "app/SaveCommands.h"
#include "common/AppState.h"
#include "editor/GameDialog.h"
#include "editor/UnitFields.h"
#include "gamedata/RescueCopy.h"
#include "gamedata/SavedGame.h"
#include "platform/system/TerminalText.h"

namespace app {

std::string RescueOpenGame() {
  if (common::GameDialog == nullptr) return "";
  const std::string& path = common::GameFileName;
  editor::CommitEditorFields();
  if (!GameIsModified()) return "";
  std::string where;
  if (gamedata::WriteRescueCopy(path, gamedata::SavedGame, editor::EditorGameValues(), &where) != 0)
    return "varnok: the unsaved changes to " + sys::TerminalText(path) + " could not be written.";
  return "varnok: the unsaved changes to " + sys::TerminalText(path) + " were written to " + sys::TerminalText(where);
}

}  // namespace app
