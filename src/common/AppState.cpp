/*
 * Defines the shared shell state; the values ResetAppState assigns must stay equal to the initial
 * values here.
 */
#include "common/AppState.h"

namespace common {

std::string ConfigFileName;
std::string EquipmentPath;
std::string GameFileName;
bool GameModified = false;
tv::TView* GameDialog = nullptr;

void ResetAppState() {
  ConfigFileName.clear();
  EquipmentPath.clear();
  GameFileName.clear();
  GameModified = false;
  // Drops the pointer only; the dialog is not destroyed here.
  GameDialog = nullptr;
}

}  // namespace common
