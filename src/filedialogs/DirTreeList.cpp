#include "filedialogs/DirTreeList.h"

#include <algorithm>

#include "common/Commands.h"
#include "platform/system/DirSearch.h"
#include "platform/system/Paths.h"
#include "platform/views/Button.h"

namespace filedialogs {

namespace {

// Code page 437 box-drawing characters.
constexpr char kCorner = '\xC0';      // └
constexpr char kHorizontal = '\xC4';  // ─
constexpr char kTee = '\xC3';         // ├

// Every branch is three characters wide; the name follows it.
constexpr std::size_t kBranchWidth = 3;
constexpr std::string_view kPathPiece = "\xC0\xC4\xC2";    // └─┬
constexpr std::string_view kFirstBranch = "\xC0\xC2\xC4";  // └┬─
constexpr std::string_view kMiddleBranch = " \xC3\xC4";    //  ├─
constexpr std::string_view kLastBranch = " \xC0\xC4";      //  └─
constexpr std::string_view kIndentStep = "  ";

// Ends the tree at its last line. Only the branch characters (the first
// branchEnd bytes) are looked at: a name may hold the same bytes.
void CloseLastBranch(std::string& line, std::size_t branchEnd) {
  const std::string_view branch = std::string_view(line).substr(0, branchEnd);
  const std::size_t corner = branch.find(kCorner);
  if (corner != std::string_view::npos) {
    for (std::size_t i = corner + 1; i <= corner + 2 && i < branch.size(); ++i) line[i] = kHorizontal;
  } else if (const std::size_t tee = branch.find(kTee); tee != std::string_view::npos) {
    line[tee] = kCorner;
  }
}

}  // namespace

TDirTreeList::TDirTreeList(const tv::TRect& bounds, tv::TScrollBar* aVScrollBar)
    : tv::TListBox(bounds, 1, aVScrollBar) {}

void TDirTreeList::BuildTree(const std::string& dir) {
  treeDir = dir;
  TDirTreeCollection tree;
  tree.push_back({std::string(kDrivesLine), std::string(kDrivesLine)});

  if (dir == kDrivesLine) {
    // The host has one drive, the root, and it is always the current one.
    markedLine = 1;
    tree.push_back({std::string(kLastBranch) + "/", "/"});
    TakeTree(std::move(tree));
    return;
  }

  // The chain from the root down to dir, one level deeper on each line.
  std::string indent(kIndentStep);
  std::string acc(sys::RootPrefix(dir));
  tree.push_back({std::string(kPathPiece) + acc, acc});
  std::size_t branchEnd = kBranchWidth;
  std::string_view rest = std::string_view(dir).substr(acc.size());
  while (!rest.empty()) {
    const std::size_t slash = rest.find(sys::kDirSeparator);
    const std::string_view piece = rest.substr(0, slash);
    acc += piece;
    tree.push_back({indent + std::string(kPathPiece) + std::string(piece), acc});
    branchEnd = indent.size() + kBranchWidth;
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    indent += kIndentStep;
    acc += sys::kDirSeparator;
  }
  markedLine = static_cast<std::uint16_t>(tree.size() - 1);

  // Its subdirectories, unsorted; a directory that cannot be read has none.
  std::vector<sys::DirEntry> found;
  sys::FindFiles(acc, "*.*", sys::faDirectory, &found);
  bool first = true;
  for (const sys::DirEntry& e : found) {
    if ((e.attr & sys::faDirectory) == 0 || e.name.front() == '.') continue;
    tree.push_back({indent + std::string(first ? kFirstBranch : kMiddleBranch) + e.name, acc + e.name});
    branchEnd = indent.size() + kBranchWidth;
    first = false;
  }
  CloseLastBranch(tree.back().lineText, branchEnd);
  TakeTree(std::move(tree));
}

void TDirTreeList::TakeTree(TDirTreeCollection tree) {
  entries_ = std::move(tree);
  focused = 0;
  topItem = 0;
  SetRange(static_cast<int>(entries_.size()));
  FocusItemNum(markedLine);
}

const TDirTreeEntry* TDirTreeList::EntryAt(int index) const {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[static_cast<std::size_t>(index)];
}

std::string TDirTreeList::GetText(int item, int maxLen) {
  const TDirTreeEntry* e = EntryAt(item);
  if (e == nullptr) return {};
  return e->lineText.substr(0, static_cast<std::size_t>(std::max(0, maxLen)));
}

bool TDirTreeList::IsSelected(int item) { return item == markedLine; }

void TDirTreeList::HandleEvent(tv::TEvent& event) {
  if (event.what == tv::evMouseDown && event.mouse.doubleClick) {
    PutCommand(common::cmDirChdir, this);
    ClearEvent(event);
    return;
  }
  tv::TListBox::HandleEvent(event);
}

void TDirTreeList::SetState(std::uint16_t state, bool enable) {
  tv::TListBox::SetState(state, enable);
  if ((state & tv::sfFocused) != 0 && chdirButton != nullptr) chdirButton->MakeDefault(enable);
}

}  // namespace filedialogs
