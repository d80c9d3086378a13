#include "app/EquipmentLocation.h"

#include <memory>
#include <utility>

#include "app/ConfigFile.h"
#include "app/EquipPathLine.h"
#include "common/AppState.h"
#include "common/HelpContexts.h"
#include "common/MessageBox.h"
#include "gamedata/EquipmentTable.h"
#include "platform/system/FatalError.h"
#include "platform/system/File.h"
#include "platform/system/Paths.h"
#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Dialog.h"
#include "platform/views/ExecDialog.h"
#include "platform/views/Label.h"
#include "platform/views/Program.h"

namespace app {

namespace {

// The text the location dialog starts with: the current directory, where a
// relative answer would be looked for anyway. Empty when that directory is
// gone or too long for the line: a cut or substituted text would name
// another directory.
std::string InitialDirectoryText() {
  std::string dir;
  if (sys::GetCurrentDir(&dir) != 0) return std::string();
  dir = sys::WithSeparator(dir);
  return dir.size() <= sys::kMaxPath ? dir : std::string();
}

}  // namespace

std::string EquipmentNameIn(std::string_view directory) {
  return sys::WithSeparator(sys::ExpandHome(directory)) + "MAGEQUIP.DAT";
}

bool EquipmentPathIn(std::string_view directory, std::string* path) {
  const std::string name = EquipmentNameIn(directory);
  if (name.size() <= sys::kMaxPath && sys::ExpandPath(name, path) == sys::PathError::None) return true;
  *path = name;
  return false;
}

TConfiguredTable FindConfiguredTable(std::string_view programDir) {
  TConfiguredTable found;
  for (const std::string& path : {sys::ConfigFileBeside(programDir), sys::UserConfigFile()}) {
    // Only a regular file is read: a pipe or a device there could hang or never end.
    if (path.empty() || !sys::IsRegularFile(path) || !OpensForReading(path)) continue;
    if (found.FirstFound.empty()) found.FirstFound = path;
    std::string line;
    found.Error = ReadConfigLineAt(path, &line);
    if (found.Error != 0) {
      found.ConfigFile = path;
      return found;
    }
    // A line longer than a path may be names no file of ours, cut or not.
    if (line.size() <= sys::kMaxPath && OpensForReading(line)) {
      found.Table = line;
      found.ConfigFile = path;
      return found;
    }
  }
  return found;
}

bool EnsureEquipmentPath(std::string_view programDir) {
  const TConfiguredTable found = FindConfiguredTable(programDir);
  if (found.Error != 0) sys::FatalIoError(found.Error, found.ConfigFile);
  if (!found.Table.empty()) {
    ConfigFileName = found.ConfigFile;
    common::EquipmentPath = found.Table;
    return true;
  }
  // The answer replaces the file found first when it may; it never creates
  // one beside the program, which may be a system directory.
  ConfigFileName = !found.FirstFound.empty() && sys::MayWrite(found.FirstFound) ? found.FirstFound : sys::UserConfigFile();
  return LocateEquipmentTable();
}

bool LocateEquipmentTable() {
  auto dialog = std::make_unique<tv::TDialog>(tv::TRect(13, 7, 67, 16), "Locate Equipment Table");
  dialog->options |= tv::ofCentered;
  dialog->helpCtx = common::hcLocateTable;
  auto* line = new TEquipPathLine(tv::TRect(3, 4, 51, 5));
  dialog->Insert(line);
  dialog->Insert(new tv::TLabel(tv::TRect(3, 2, 51, 3), "~E~nter the path where MAGEQUIP.DAT can be found.", line));
  dialog->Insert(new tv::TButton(tv::TRect(13, 6, 23, 8), "Cancel", tv::cmCancel, tv::bfNormal));
  dialog->Insert(new tv::TButton(tv::TRect(29, 6, 39, 8), "~O~K", tv::cmOK, tv::bfDefault));
  common::EquipmentPath = InitialDirectoryText();
  line->SetText(common::EquipmentPath);
  line->Select();
  if (tv::ExecDialog(*tv::TProgram::deskTop, std::move(dialog)) != tv::cmOK) return false;
  // A configuration file that cannot be written (a home directory of
  // another user, or none) loses only the next start's answer.
  if (WriteConfigLine(common::EquipmentPath) != sys::ioOK) {
    common::MessageBox(common::WithCause(common::FitPath("Cannot write ", ConfigFileName,
                                                         ". The place of MAGEQUIP.DAT is kept for this run only.")),
                       common::mbWarning | common::mbOKButton);
  }
  return true;
}

void LoadEquipmentTable() {
  const int error = gamedata::ReadEquipmentTable(common::EquipmentPath, gamedata::EquipmentTable);
  if (error != 0) sys::FatalIoError(error, common::EquipmentPath);
}

}  // namespace app
