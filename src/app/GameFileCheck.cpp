/*
 * Vets a saved game's name before loading: it expands the name, asks for the file's attributes
 * and, only when both succeed, enables the game commands and publishes the full path.
 */
#include "app/GameFileCheck.h"

#include <cerrno>
#include <cstdint>
#include <string>

#include "common/AppState.h"
#include "common/Commands.h"
#include "common/MessageBox.h"
#include "platform/system/DirSearch.h"
#include "platform/system/Paths.h"

namespace app {

bool CheckGameFile(std::string_view name) {
  sys::ClearCause();
  // A name too long is refused as given: cut, it would name another file.
  std::string path;
  const sys::PathError refused =
      name.size() > sys::kMaxPath ? sys::PathError::TooLong : sys::ExpandPath(name, &path);
  if (refused == sys::PathError::NoCurrentDir) {
    common::MessageBox(common::FitPath("Cannot open ", name, ": the current directory no longer exists."),
                       common::mbError | common::mbOKButton);
    return false;
  }
  std::uint8_t attr = 0;
  if (refused != sys::PathError::None || sys::GetFileAttr(path, &attr) != 0) {
    // Shows the expanded path if there is one, else the name as given.
    common::MessageBox(
        common::WithCause(
            common::FitPath("Cannot open ", refused == sys::PathError::None ? std::string_view(path) : name, "."),
            refused == sys::PathError::None ? sys::LastCause() : ENAMETOOLONG),
        common::mbError | common::mbOKButton);
    return false;
  }
  common::EnableGameCommands();
  // The argument may be a view of GameFileName itself, as in OpenArgumentGame, so name must not be
  // read after this assignment.
  common::GameFileName = path;
  return true;
}

}  // namespace app
