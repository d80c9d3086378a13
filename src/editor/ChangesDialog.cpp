#include "editor/ChangesDialog.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "common/AppState.h"
#include "common/Commands.h"
#include "common/HelpContexts.h"
#include "common/MessageBox.h"
#include "editor/EditHistory.h"
#include "editor/EditImage.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "gamedata/GameChanges.h"
#include "gamedata/SavedGame.h"
#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/ExecDialog.h"
#include "platform/views/ListBox.h"
#include "platform/views/Program.h"
#include "platform/views/ScrollBar.h"

namespace editor {

namespace {

constexpr int kWidth = 80;
// The frame, the buttons' two rows and a blank row around the list.
constexpr int kRowsAroundList = 5;
constexpr const char* kIndent = "  ";

// Each change under its place ("Game", a unit), which heads the changes
// made to it.
void AddChanges(const std::vector<gamedata::TFieldChange>& changes, std::vector<std::string>& lines) {
  const std::string* where = nullptr;
  for (const gamedata::TFieldChange& change : changes) {
    if (where == nullptr || *where != change.Where) lines.push_back(change.Where + ":");
    where = &change.Where;
    lines.push_back(kIndent + gamedata::ChangeText(change));
  }
}

}  // namespace

std::vector<std::string> ChangesLines() {
  const gamedata::TSavedGame& game = gamedata::SavedGame;
  const std::vector<std::uint8_t> now = SavedFileBytes(EditorImage());
  const gamedata::TGameChanges changes = gamedata::GameChanges({&game, &game.Baseline}, {&game, &now});
  std::vector<std::string> lines;
  if (game.JournalKept == gamedata::KeptJournal::WholeOpening) lines.emplace_back(kUnfinishedSave);
  if (changes.Changes.empty()) lines.emplace_back(game.BaselineWritten ? kNoChangesSinceSaved : kNoChangesSinceRead);
  AddChanges(changes.Changes, lines);
  if (!changes.SaveMade.empty()) {
    lines.emplace_back();
    lines.emplace_back(gamedata::kSaveMadeHeading);
    AddChanges(changes.SaveMade, lines);
  }
  return lines;
}

TChangesDialog::TChangesDialog(int screenHeight)
    : tv::TDialog(tv::TRect(0, 0, kWidth, std::max(screenHeight - 2, kRowsAroundList + 3)), "Changes") {
  using tv::TRect;
  options |= tv::ofCentered;
  helpCtx = common::hcChanges;
  const int listBottom = size.y - 4;
  auto* bar = new tv::TScrollBar(TRect(size.x - 3, 1, size.x - 2, listBottom));
  Insert(bar);
  List = new tv::TListBox(TRect(2, 1, size.x - 3, listBottom), 1, bar);
  Insert(List);
  const int y = size.y - 3;
  Insert(new tv::TButton(TRect(14, y, 24, y + 2), "~U~ndo", common::cmUndo, tv::bfNormal));
  Insert(new tv::TButton(TRect(26, y, 36, y + 2), "~R~edo", common::cmRedo, tv::bfNormal));
  Insert(new tv::TButton(TRect(38, y, 52, y + 2), "Rev~e~rt...", common::cmRevert, tv::bfNormal));
  Insert(new tv::TButton(TRect(54, y, 64, y + 2), "~O~K", tv::cmOK, tv::bfDefault));
  Refresh();
  List->Select();
}

void TChangesDialog::Refresh() {
  const int focused = List->focused;
  lines_ = ChangesLines();
  List->NewList(&lines_);
  List->FocusItem(std::min(focused, static_cast<int>(lines_.size()) - 1));
  for (const auto& [command, enabled] : {std::pair{common::cmUndo, CanUndo()}, std::pair{common::cmRedo, CanRedo()}})
    if (enabled)
      EnableCommand(command);
    else
      DisableCommand(command);
}

void TChangesDialog::AskRevert() {
  const std::uint16_t answer =
      common::MessageBox(common::FitPath("Discard the changes to ", common::GameFileName, "?"),
                         std::uint16_t{common::mbConfirmation} | common::mbYesButton | common::mbCancelButton);
  if (answer == tv::cmYes) RevertToFile();
}

void TChangesDialog::HandleEvent(tv::TEvent& event) {
  tv::TDialog::HandleEvent(event);
  if (event.what != tv::evCommand) return;
  switch (event.message.command) {
    case common::cmUndo:
      Undo();
      break;
    case common::cmRedo:
      Redo();
      break;
    case common::cmRevert:
      AskRevert();
      break;
    default:
      return;
  }
  ClearEvent(event);
  Refresh();
}

void ShowChanges() {
  TGameDialog* dialog = Editor();
  if (dialog == nullptr || !dialog->Valid(tv::cmOK)) return;
  EndStep();
  tv::ExecDialog(*tv::TProgram::deskTop,
                 std::make_unique<TChangesDialog>(tv::TProgram::application->GetExtent().b.y));
}

}  // namespace editor
