#pragma once
// TChangeDirDialog: changes the process's current directory. The user walks
// the directory tree with Chdir (or a double click, or Enter in the tree) and
// Revert, or types a path; only OK changes the directory, and only when the
// path names one ("Invalid directory." otherwise). Cancel leaves the
// current directory as it was, however far the tree was moved.
//
// Run it with ExecView; it ends with cmOK after the directory was changed,
// else cmCancel. It exchanges no data record.
#include <cstdint>
#include <string>

#include "filedialogs/DirTreeList.h"
#include "platform/views/Dialog.h"

namespace tv {
class TButton;
class TInputLine;
}  // namespace tv

namespace filedialogs {

class TChangeDirDialog : public tv::TDialog {
 public:
  TChangeDirDialog();

  std::size_t DataSize() override { return 0; }
  void GetData(void*) override {}
  void SetData(const void*) override {}
  void HandleEvent(tv::TEvent& event) override;
  bool Valid(std::uint16_t command) override;

  // Fills the tree and the input line from the current directory.
  void LoadCurrentDir();

  tv::TInputLine* pathLine;
  TDirTreeList* treeList;
  tv::TButton* okBtn;
  tv::TButton* chdirBtn;

 private:
  // Puts dir into the input line, remembering it whole.
  void ShowDirText(const std::string& dir);

  // The directory last put into the input line, which may be longer than
  // the line holds.
  std::string shownDir_;
};

}  // namespace filedialogs
