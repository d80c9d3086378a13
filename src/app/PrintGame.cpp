/*
 * Builds the report from a copy of the global game overlaid with what the open editor shows, so
 * printing leaves the stored game alone. The destination is asked for first, and the copy is made
 * only when the answer names one.
 */
#include "app/PrintGame.h"

#include <string>

#include "common/AppState.h"
#include "controls/WordInputLine.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "editor/UnitFields.h"
#include "gamedata/SavedGame.h"
#include "reports/GameReport.h"
#include "reports/OutputDestination.h"
#include "reports/ReportOutput.h"

namespace app {

gamedata::TSavedGame ShownGame() {
  gamedata::TSavedGame shown = gamedata::SavedGame;
  const editor::TGameDialog* dialog = editor::Editor();
  if (dialog == nullptr) return shown;
  // A turn the field refuses prints as stored; 0 prints as a save writes it.
  controls::TWordInputLine& turnLine = *dialog->TurnLine;
  const std::uint16_t turn = turnLine.ValueInRange() ? turnLine.Value() : shown.CurrentTurn;
  shown.CurrentTurn = turn == 0 ? 1 : turn;
  // CurrentUnit points into the table of SavedGame, not of the copy: its distance from the table's
  // start is the index of the same unit in shown.
  if (editor::CurrentUnit != nullptr)
    shown.UnitTable[static_cast<std::size_t>(editor::CurrentUnit - gamedata::SavedGame.UnitTable.data())] =
        editor::CommittedUnit();
  return shown;
}

void PrintGameReport() {
  if (editor::Editor() == nullptr) return;
  const std::string dest = reports::AskOutputDestination();
  if (reports::NamesNothing(dest)) return;
  reports::SendReport(dest, reports::GameReportText(common::GameFileName, editor::EditorGameValues().Title,
                                                    ShownGame()));
}

}  // namespace app
