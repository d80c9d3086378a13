#pragma once
// Where the equipment table MAGEQUIP.DAT is: remembered in VARNOK.CFG, asked
// for in the "Locate Equipment Table" dialog when that file is missing or
// names a table that no longer opens.
#include <string>
#include <string_view>

namespace app {

// MAGEQUIP.DAT in the directory as the user typed it (a leading "~/", or
// "~" alone, read as the home directory), a separator appended unless the
// text ends with one: the name a message quotes.
std::string EquipmentNameIn(std::string_view directory);
// The full path of MAGEQUIP.DAT in the directory the user typed (a leading
// "~/", or "~" alone, read as the home directory): a separator appended
// unless the text ends with one, then the file name; made absolute
// (matching existing names without regard to case). False when that path is
// longer than the limit or relative to a current directory that no longer
// exists: *path is then the name as built, never a shortened one.
bool EquipmentPathIn(std::string_view directory, std::string* path);

// What the VARNOK.CFG files name, looked for beside the program, then in
// the user's configuration directory; only a regular file is read.
struct TConfiguredTable {
  std::string Table;       // the first MAGEQUIP.DAT named that opens for reading, or ""
  std::string ConfigFile;  // the VARNOK.CFG that named it, or the one a read failed on
  std::string FirstFound;  // the first VARNOK.CFG that opened, or ""
  int Error = 0;           // the DOS error number of a failed read of ConfigFile
};
TConfiguredTable FindConfiguredTable(std::string_view programDir);

// Looks for VARNOK.CFG beside the program, then in the user's configuration
// directory, and uses the first that names a table that opens for reading:
// ConfigFileName and EquipmentPath are then set and the result is true.
// When none does, the location dialog asks, and its answer goes over the
// first file found if that may be written, else to the user's configuration
// directory (created then); false when the user cancelled the dialog.
// Reading VARNOK.CFG after it opened fails only with the fatal I/O error
// report.
bool EnsureEquipmentPath(std::string_view programDir);

// Runs the location dialog on the desktop. After OK, ConfigFileName holds
// the new path as its one line and the result is true; when the file cannot
// be written, a box says so with the cause and the path serves this run
// only. Cancel gives false and leaves the file alone.
bool LocateEquipmentTable();

// Reads the table at EquipmentPath; any I/O error ends the program with the
// fatal I/O error report.
void LoadEquipmentTable();

}  // namespace app
