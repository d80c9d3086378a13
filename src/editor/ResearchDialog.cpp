/*
 * Edits the campaign's research funding in a grid of number fields and draws the grades beneath
 * them. EditResearch loads the funding array into the dialog as one data record and reads it back
 * on OK, so the fields must be inserted in the array's order, row by row. The table kRows decides
 * which cells are visible, both for the fields and for the grades, which Draw reads straight from
 * SavedGame.
 */
#include "editor/ResearchDialog.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "common/AppState.h"
#include "common/HelpContexts.h"
#include "controls/LongInputLine.h"
#include "editor/EditHistory.h"
#include "gamedata/GameFields.h"
#include "gamedata/NameTables.h"
#include "gamedata/SavedGame.h"
#include "platform/views/Button.h"
#include "platform/views/ExecDialog.h"
#include "platform/views/Label.h"
#include "platform/views/Program.h"
#include "platform/views/StaticText.h"

namespace editor {

namespace {

constexpr std::uint8_t kLabelColor = 7;  // entry of the dialog's palette
constexpr char kLeftArrow = 27;
constexpr std::uint8_t kHighestGrade = 9;

// The rows' labels are gamedata::ResearchRowLabels.
struct TResearchRow {
  int labelX;
  std::array<bool, kResearchColumns> shown;
};

// Entries pair by index with the row labels. The second one shows only its first column, and its
// other three fields exist but stay hidden.
constexpr std::array<TResearchRow, kResearchRows> kRows = {{
    {2, {true, true, true, true}},
    {2, {true, false, false, false}},
    {5, {true, false, false, false}},
    {9, {true, false, false, false}},
    {9, {true, true, true, true}},
    {3, {true, false, false, false}},
    {5, {true, true, true, true}},
    {5, {true, true, false, true}},
    {3, {true, false, false, true}},
    {4, {true, false, false, false}},
}};

// Fields lie 7 columns and 2 rows apart, which leaves the row under each one free for its grades.
// Row 1, column 2 is at x 33, y 4, with its grades on row 5.
int FieldX(int column) { return 19 + 7 * column; }
int FieldY(int row) { return 2 + 2 * row; }

// A grade as the single character the dialog shows: the digit, or the
// placeholder for a value no grade can have.
char GradeChar(std::uint8_t grade) {
  return grade <= kHighestGrade ? static_cast<char>('0' + grade) : gamedata::kPlaceholderChar;
}

}  // namespace

// The range tests come first, so an index outside the grid gives false instead of reading past the
// table.
bool ResearchCellShown(int row, int column) {
  return row >= 0 && row < kResearchRows && column >= 0 && column < kResearchColumns &&
         kRows[static_cast<std::size_t>(row)].shown[static_cast<std::size_t>(column)];
}

TResearchDialog::TResearchDialog() : TQuitSafeDialog(tv::TRect(9, 1, 71, 24), "Research Funding") {
  using tv::TRect;
  helpCtx = common::hcResearch;
  const auto& columns = gamedata::ResearchColumnNames;
  Insert(new tv::TStaticText(TRect(18, 1, 24, 2), columns[0]));
  Insert(new tv::TStaticText(TRect(26, 1, 31, 2), columns[1]));
  Insert(new tv::TStaticText(TRect(33, 1, 38, 2), columns[2]));
  Insert(new tv::TStaticText(TRect(40, 1, 45, 2), columns[3]));
  tv::TView* first = nullptr;
  for (int r = 0; r < kResearchRows; ++r) {
    const int y = FieldY(r);
    for (int k = 0; k < kResearchColumns; ++k) {
      const int x = FieldX(k);
      auto* field = new controls::TLongInputLine(TRect(x, y, x + 5, y + 1), 3, 0, gamedata::kMaxFunding, 0);
      // Fields go in even for cells that are not shown, since leaving one out would shift the
      // later values in the data record.
      Insert(field);
      // Hidden fields still exchange their cell's value with the record.
      if (!ResearchCellShown(r, k)) field->Hide();
      if (k == 0) {
        const auto row = static_cast<std::size_t>(r);
        Insert(new tv::TLabel(TRect(kRows[row].labelX, y, 17, y + 1), gamedata::ResearchRowLabels[row],
                              field));
      }
      // This is the field of row 0, column 0, a shown cell, so the focus does not start on a
      // hidden field.
      if (first == nullptr) first = field;
    }
  }
  Insert(new tv::TButton(TRect(48, 19, 58, 21), "~O~K", tv::cmOK, tv::bfDefault));
  Insert(new tv::TButton(TRect(48, 16, 58, 18), "Cancel", tv::cmCancel, tv::bfNormal));
  first->Select();
}

void TResearchDialog::Draw() {
  tv::TDialog::Draw();
  const auto& grades = gamedata::SavedGame.ResearchGrades;
  for (int r = 0; r < kResearchRows; ++r)
    for (int k = 0; k < kResearchColumns; ++k) {
      if (!ResearchCellShown(r, k)) continue;
      // Grades are stored in pairs, yours and then the enemy's. Row 4, column 1 is cell 17 and
      // reads grades 34 and 35.
      const auto cell = static_cast<std::size_t>(kResearchColumns * r + k);
      const std::string text = {GradeChar(grades[2 * cell]), '/', GradeChar(grades[2 * cell + 1])};
      WriteStr(FieldX(k) + 1, FieldY(r) + 1, text, kLabelColor);
    }
  WriteStr(size.x - 17, 3, std::string(1, kLeftArrow) + "Grade reached", kLabelColor);
  WriteStr(size.x - 14, 4, "(You/Enemy)", kLabelColor);
}

void EditResearch() {
  if (common::GameDialog == nullptr) return;
  EndStep();
  auto& funding = gamedata::SavedGame.ResearchFunding;
  // The name funding refers to the saved game itself, which GetData overwrites, so the comparison
  // needs its own copy of the old values.
  const auto before = funding;
  auto dialog = std::make_unique<TResearchDialog>();
  dialog->SetData(funding.data());
  tv::ExecDialog(*tv::TProgram::application, std::move(dialog), [&](TResearchDialog& d, std::uint16_t result) {
    if (result != tv::cmOK) return;
    d.GetData(funding.data());
    if (funding != before) common::GameModified = true;
  });
  EndStep();
}

}  // namespace editor
