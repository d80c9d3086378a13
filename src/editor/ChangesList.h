#pragma once
// The Changes window's list: what a save would change in the file as last
// read or successfully written, each change under the place it belongs to
// ("Game:", a unit), then what every save writes by itself. Only the rows
// shown are turned into text, so a game with every unit changed opens the
// window as fast as one with a few changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/GameChanges.h"
#include "platform/views/ListViewer.h"

namespace editor {

inline constexpr const char* kNoChangesSinceRead = "No changes since the file was read.";
inline constexpr const char* kNoChangesSinceSaved = "No changes since it was saved.";
inline constexpr const char* kUnfinishedSave = "The file holds a save that did not finish.";

// The changes of the game as it is now, as rows of the list.
class TChangesRows {
 public:
  TChangesRows();

  std::size_t size() const { return rows_.size(); }
  std::string Text(std::size_t row) const;
  std::vector<std::string> Lines() const;

 private:
  struct Row {
    const char* note = nullptr;                     // a line of its own, or
    const gamedata::TFieldChange* where = nullptr;  // the place heading its changes, or
    const gamedata::TFieldChange* change = nullptr;
  };
  void AddChanges(const std::vector<gamedata::TFieldChange>& changes);

  std::unique_ptr<const std::vector<std::uint8_t>> now_;  // the game as a save would write it
  gamedata::TGameChanges changes_;                          // from the file to now_
  std::vector<Row> rows_;
};

class TChangesList : public tv::TListViewer {
 public:
  TChangesList(const tv::TRect& bounds, tv::TScrollBar* bar);

  std::string GetText(int item, int maxLen) override;
  // The rows again from the game as it is now, the focus kept where it was
  // as far as the list still reaches.
  void Refresh();
  const TChangesRows& Rows() const { return rows_; }

 private:
  TChangesRows rows_;
};

}  // namespace editor
