#include "common/AppState.h"

namespace common {

std::string EquipmentPath;
std::string ConfigFileName;
std::string GameFileName;
bool GameModified = false;
tv::TView* GameDialog = nullptr;

void ResetAppState() {
  EquipmentPath.clear();
  ConfigFileName.clear();
  GameFileName.clear();
  GameModified = false;
  GameDialog = nullptr;
}

}  // namespace common
