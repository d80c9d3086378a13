#include "app/Rescue.h"

#include "app/SaveCommands.h"
#include "common/AppState.h"
#include "editor/GameDialog.h"
#include "editor/UnitFields.h"
#include "gamedata/RescueCopy.h"
#include "gamedata/SavedGame.h"

namespace app {

namespace {

// A name goes to the terminal: its control characters must not reach it.
std::string Printable(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return text;
}

}  // namespace

std::string RescueOpenGame() {
  if (common::GameDialog == nullptr) return "";
  const std::string& path = common::GameFileName;
  editor::CommitEditorFields();
  if (!GameIsModified()) return "";
  std::string where;
  if (gamedata::WriteRescueCopy(path, gamedata::SavedGame, editor::EditorGameValues(), &where) != 0)
    return "varnok: the unsaved changes to " + Printable(path) + " could not be written.";
  return "varnok: the unsaved changes to " + Printable(path) + " were written to " + Printable(where);
}

}  // namespace app
