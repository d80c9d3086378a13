#pragma once
// The Research Funding dialog: the open campaign game's funding per unit
// class (row) and research category (column), with the grade each side has
// reached shown under every fundable cell.
#include "editor/QuitSafeDialog.h"
#include "gamedata/NameTables.h"

namespace editor {

using gamedata::kResearchColumns;
using gamedata::kResearchRows;

// Whether cell (row, column) can be funded; the other cells are kept but
// never shown.
bool ResearchCellShown(int row, int column);

class TResearchDialog : public TQuitSafeDialog {
 public:
  // Forty funding fields in cell order (4 x row + column), the dialog's data
  // record; the fields of cells that cannot be funded are hidden.
  TResearchDialog();

  // The dialog, then the grades under the shown fields and the legend.
  void Draw() override;
};

// Runs the dialog on the application for the open game. OK stores the forty
// values (each held within 0 to 999) and sets GameModified when one differs;
// Cancel changes nothing. Nothing happens while no game is open.
void EditResearch();

}  // namespace editor
