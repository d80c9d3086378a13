#include "app/GameFileCheck.h"

#include <cstdint>
#include <string>

#include "app/AppState.h"
#include "app/Commands.h"
#include "app/MessageBox.h"
#include "platform/system/DirSearch.h"
#include "platform/system/Paths.h"

namespace app {

bool CheckGameFile(std::string_view name) {
  const std::string path = sys::FExpand(name.substr(0, sys::kMaxPath));
  std::uint8_t attr = 0;
  if (sys::GetFileAttr(path, &attr) != 0) {
    MessageBox("Cannot open " + path + ".", mbError | mbOKButton);
    return false;
  }
  EnableGameCommands();
  GameFileName = path;
  return true;
}

}  // namespace app
