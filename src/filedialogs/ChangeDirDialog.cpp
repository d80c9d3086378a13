/*
 * Lets the user pick a directory by tree or by typing, and makes it current on OK. Chdir and
 * Revert only rebuild the tree and rewrite the input line together; the process's directory is
 * left alone until Valid receives cmOK. Valid works from the text in the line, not from the tree's
 * focus, so both ways of choosing end in the same check.
 */
#include "filedialogs/ChangeDirDialog.h"

#include <filesystem>

#include "common/Commands.h"
#include "common/HelpContexts.h"
#include "common/MessageBox.h"
#include "filedialogs/GameFilePaths.h"
#include "platform/system/File.h"
#include "platform/system/Paths.h"
#include "platform/views/Button.h"
#include "platform/views/InputLine.h"
#include "platform/views/Label.h"
#include "platform/views/ScrollBar.h"

namespace filedialogs {

namespace {

// The full expansion is cut at the path limit, and a cut path could name
// another directory: whether the whole expansion of text fits.
bool ExpansionFits(const std::string& text) {
  std::filesystem::path path(text);
  // A relative path is measured from the current directory: with "/home/" current, "../tmp"
  // becomes "/home/../tmp", which normalizes to "/tmp" before its length is taken.
  if (sys::RootPrefix(text).empty()) path = std::filesystem::path(CurrentDirWithSlash()) / path;
  return sys::WithoutSeparator(path.lexically_normal().string()).size() <= sys::kMaxPath;
}

}  // namespace

TChangeDirDialog::TChangeDirDialog() : tv::TDialog(tv::TRect(16, 2, 64, 20), "Change Directory") {
  options |= tv::ofCentered;
  flags = tv::wfClose;
  helpCtx = common::hcChangeDir;

  pathLine = new tv::TInputLine(tv::TRect(3, 3, 30, 4), static_cast<int>(sys::kMaxPath));
  Insert(pathLine);
  Insert(new tv::TLabel(tv::TRect(2, 2, 17, 3), "Directory ~n~ame", pathLine));
  auto* scrollBar = new tv::TScrollBar(tv::TRect(32, 6, 33, 16));
  Insert(scrollBar);
  treeList = new TDirTreeList(tv::TRect(3, 6, 32, 16), scrollBar);
  Insert(treeList);
  Insert(new tv::TLabel(tv::TRect(2, 5, 17, 6), "Directory ~t~ree", treeList));
  okBtn = new tv::TButton(tv::TRect(35, 6, 45, 8), "~O~K", tv::cmOK, tv::bfDefault);
  Insert(okBtn);
  chdirBtn = new tv::TButton(tv::TRect(35, 9, 45, 11), "~C~hdir", common::cmDirChdir, tv::bfNormal);
  Insert(chdirBtn);
  Insert(new tv::TButton(tv::TRect(35, 12, 45, 14), "~R~evert", common::cmDirRevert, tv::bfNormal));
  // The tree switches this button's default state as it gains or loses the focus, so it needs the
  // pointer.
  treeList->chdirButton = chdirBtn;

  LoadCurrentDir();
  pathLine->Select();
}

void TChangeDirDialog::LoadCurrentDir() {
  const std::string dir = CurrentDirWithSlash();
  treeList->BuildTree(dir);
  ShowDirText(sys::WithoutSeparator(dir));
}

void TChangeDirDialog::ShowDirText(const std::string& dir) {
  shownDir_ = dir;
  pathLine->SetText(dir);
}

void TChangeDirDialog::HandleEvent(tv::TEvent& event) {
  // The base class goes first; only events that are still commands afterwards are looked at here.
  tv::TDialog::HandleEvent(event);
  if (event.what != tv::evCommand) return;
  std::string dir;
  switch (event.message.command) {
    case common::cmDirRevert:
      dir = CurrentDirWithSlash();
      break;
    case common::cmDirChdir: {
      // Every line can be walked to: "Drives" and the one root always exist.
      const TDirTreeEntry* entry = treeList->EntryAt(treeList->focused);
      if (entry == nullptr) return;
      // Copied as a string, because BuildTree replaces the entries that entry points into.
      dir = entry->dirPath;
      break;
    }
    default:
      return;
  }
  dir = sys::WithoutSeparator(dir);
  treeList->BuildTree(dir);
  ShowDirText(dir);
  // Keeps the focus in the tree, so Enter can go on walking it.
  treeList->Select();
  ClearEvent(event);
}

bool TChangeDirDialog::Valid(std::uint16_t command) {
  if (command != tv::cmOK) return true;
  // The line holds only the start of a directory too long for it.
  const bool cut = shownDir_.size() > sys::kMaxPath && pathLine->data == shownDir_.substr(0, sys::kMaxPath);
  const std::string text = sys::ExpandHome(pathLine->data);
  const std::string path = sys::WithoutSeparator(sys::FExpand(text));
  // Cleared so that a refusal by the two checks, which never reach ChangeDir, does not show the
  // cause of an earlier failure.
  sys::ClearCause();
  // ChangeDir comes last because it takes effect at once; either check failing leaves the current
  // directory untouched.
  if (cut || !ExpansionFits(text) || sys::ChangeDir(path) != sys::ioOK) {
    common::MessageBox(common::WithCause("Invalid directory."), common::mbError | common::mbOKButton);
    return false;
  }
  return true;
}

}  // namespace filedialogs
