#pragma once
// TDirTreeList: the directory tree of the change-directory dialog. Line 0 is
// "Drives"; then either the drive list (here the single root "/") or the
// chain of directories from the root down to one directory, followed by that
// directory's subdirectories in the order the directory search gives them.
// The line of the directory itself is the marked one, drawn in the colour of
// selected items, and is focused after every build.
//
// A double click asks the dialog to move the tree (cmDirChdir). While the
// tree has the focus, the dialog's Chdir button is the default one, so
// Enter moves the tree instead of closing the dialog.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/views/ListBox.h"

namespace tv {
class TButton;
class TScrollBar;
}  // namespace tv

namespace filedialogs {

// The text of the tree's first line and the directory it stands for.
inline constexpr std::string_view kDrivesLine = "Drives";

struct TDirTreeEntry {
  std::string lineText;  // the line as shown: branch characters, then the name
  std::string dirPath;   // the directory the line stands for, or "Drives"
};

using TDirTreeCollection = std::vector<TDirTreeEntry>;

class TDirTreeList : public tv::TListBox {
 public:
  TDirTreeList(const tv::TRect& bounds, tv::TScrollBar* aVScrollBar);

  void HandleEvent(tv::TEvent& event) override;
  void SetState(std::uint16_t state, bool enable) override;
  std::string GetText(int item, int maxLen) override;
  bool IsSelected(int item) override;

  // Builds the tree for dir, a full directory path ("/" for the root, with
  // or without a final separator otherwise), or for "Drives".
  void BuildTree(const std::string& dir);

  // The entry at index, or nullptr outside the tree.
  const TDirTreeEntry* EntryAt(int index) const;
  const TDirTreeCollection& Entries() const { return entries_; }

  std::string treeDir;          // what the tree was last built for
  std::uint16_t markedLine = 0;  // the line drawn as selected
  // The button made default while the tree has the focus.
  tv::TButton* chdirButton = nullptr;

 private:
  void TakeTree(TDirTreeCollection tree);

  TDirTreeCollection entries_;
};

}  // namespace filedialogs
