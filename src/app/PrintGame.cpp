/*
 * Builds the open game's report and sends it to the chosen destination.
 */
#include "app/PrintGame.h"

#include <string>

#include "common/AppState.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "gamedata/SavedGame.h"
#include "reports/GameReport.h"
#include "reports/OutputDestination.h"
#include "reports/ReportOutput.h"

namespace app {

void PrintGameReport() {
  if (editor::Editor() == nullptr) return;
  const std::string dest = reports::AskOutputDestination();
  if (reports::NamesNothing(dest)) return;
  // Only the title comes from the editor; the report's other game data is the SavedGame image.
  reports::SendReport(dest, reports::GameReportText(common::GameFileName, editor::EditorGameValues().Title,
                                                    gamedata::SavedGame));
}

}  // namespace app
