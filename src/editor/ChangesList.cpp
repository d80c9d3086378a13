#include "editor/ChangesList.h"

#include <algorithm>

#include "editor/EditImage.h"
#include "gamedata/SavedGame.h"

namespace editor {

namespace {

constexpr const char* kIndent = "  ";
constexpr const char* kBlank = "";

}  // namespace

TChangesRows::TChangesRows() {
  const gamedata::TSavedGame& game = gamedata::SavedGame;
  // The lines are made from both images as they are drawn: the image of now
  // is held on the heap, where it stays put when the rows are moved.
  now_ = std::make_unique<const std::vector<std::uint8_t>>(SavedFileBytes(EditorImage()));
  changes_ = gamedata::GameChanges({&game, &game.Baseline}, {&game, now_.get()});
  // Until a save of this program completes, the file holds what the
  // unfinished one left.
  if (game.JournalKept == gamedata::KeptJournal::WholeOpening && !game.BaselineWritten)
    rows_.push_back({kUnfinishedSave});
  if (changes_.Changes.empty()) rows_.push_back({game.BaselineWritten ? kNoChangesSinceSaved : kNoChangesSinceRead});
  AddChanges(changes_.Changes);
  if (changes_.SaveMade.empty()) return;
  rows_.push_back({kBlank});
  rows_.push_back({gamedata::kSaveMadeHeading.data()});
  AddChanges(changes_.SaveMade);
}

void TChangesRows::AddChanges(const std::vector<gamedata::TFieldChange>& changes) {
  // A place is the game (no record) or one unit's record.
  const gamedata::TFieldChange* place = nullptr;
  for (const gamedata::TFieldChange& change : changes) {
    if (place == nullptr || place->Record != change.Record || place->Player != change.Player) {
      rows_.push_back({nullptr, &change});
      place = &change;
    }
    rows_.push_back({nullptr, nullptr, &change});
  }
}

std::string TChangesRows::Text(std::size_t row) const {
  if (row >= rows_.size()) return {};
  const Row& r = rows_[row];
  if (r.note != nullptr) return r.note;
  if (r.where != nullptr) return gamedata::ChangeWhere(*r.where) + ":";
  return kIndent + gamedata::ChangeText(*r.change);
}

std::vector<std::string> TChangesRows::Lines() const {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < rows_.size(); ++i) lines.push_back(Text(i));
  return lines;
}

TChangesList::TChangesList(const tv::TRect& bounds, tv::TScrollBar* bar)
    : tv::TListViewer(bounds, 1, nullptr, bar) {
  SetRange(static_cast<int>(rows_.size()));
}

std::string TChangesList::GetText(int item, int maxLen) {
  return rows_.Text(static_cast<std::size_t>(item)).substr(0, static_cast<std::size_t>(std::max(maxLen, 0)));
}

void TChangesList::Refresh() {
  const int kept = focused;
  rows_ = TChangesRows();
  SetRange(static_cast<int>(rows_.size()));
  FocusItemNum(kept);
  DrawView();
}

}  // namespace editor
