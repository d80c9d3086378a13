#include "app/GameFileCheck.h"

#include <cstdint>
#include <string>

#include "common/AppState.h"
#include "common/Commands.h"
#include "common/MessageBox.h"
#include "platform/system/DirSearch.h"
#include "platform/system/Paths.h"

namespace app {

bool CheckGameFile(std::string_view name) {
  const std::string path = sys::FExpand(name.substr(0, sys::kMaxPath));
  std::uint8_t attr = 0;
  if (sys::GetFileAttr(path, &attr) != 0) {
    common::MessageBox("Cannot open " + path + ".", common::mbError | common::mbOKButton);
    return false;
  }
  common::EnableGameCommands();
  common::GameFileName = path;
  return true;
}

}  // namespace app
