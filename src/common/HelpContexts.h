#pragma once
// The help contexts of the screens whose keys F1 lists. A screen sets its
// view's helpCtx to one of these; a view without one (0) is the desktop or
// a plain dialog.
#include <cstdint>

namespace common {

enum : std::uint16_t {
  hcEditor = 1,
  hcUnitTypes,
  hcTypeSpecs,
  hcGameFile,
  hcChangeDir,
  hcCharacters,
  hcResearch,
  hcMagicItems,
  hcSearch,
  hcOutputTo,
  hcLocateTable,
  hcAbout,
  hcJournalQuestion,
  hcChanges,
  // A message box: this with its buttons' bits (mbYesButton ... mbOKButton)
  // shifted to the lowest four, so that F1 lists the buttons it shows.
  hcMessageBox = 0x200,
};

}  // namespace common
