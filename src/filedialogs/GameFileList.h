#pragma once
// TGameFileList: the entries of one directory in two columns, files then
// directories (with a "/") then "..". Focusing an entry broadcasts
// cmGameFileFocused with it to the dialog. Typing searches incrementally:
// letters extend the text matched so far, Backspace shortens it, "." jumps
// to the focused name's extension; a search whose first letter is upper
// case (the host's stand-in for Shift) or that begins with "." looks among
// the directories. A double click ends the dialog as OK does.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "filedialogs/GameFileCollection.h"
#include "filedialogs/GameFileListing.h"
#include "platform/views/ListBox.h"

namespace filedialogs {

class TGameFileList : public tv::TListBox {
 public:
  TGameFileList(const tv::TRect& bounds, tv::TScrollBar* scrollBar);

  void Draw() override;
  void HandleEvent(tv::TEvent& event) override;
  void FocusItem(int item) override;
  std::string GetText(int item, int maxLen) override;
  std::size_t DataSize() override { return 0; }
  void GetData(void*) override {}
  // Reads the directory again from the owner dialog's Directory + WildCard.
  void SetData(const void* rec) override;

  // Fills the list from the directory and wildcard of wildcardPath; warns
  // "Too many files." when entryLimit stopped the reading.
  void ReadDirectory(std::string_view wildcardPath);
  // Shows files, focusing its first entry. The list box's own NewList stays
  // visible beside it; this list draws its files, never a string list.
  using tv::TListBox::NewList;
  void NewList(std::unique_ptr<TGameFileCollection> files);
  // The search entry for s: its name upper-cased, a directory when the
  // search began with Shift (an upper-case letter) or s begins with ".".
  virtual const TGameFileRec& GetKey(const std::string& s);

  const TGameFileCollection* Files() const { return files_.get(); }

  std::uint16_t SearchPos = 0;
  bool ShiftState = false;
  std::size_t entryLimit = kMaxFileEntries;

 private:
  // One key of the incremental search; true when SearchPos changed.
  bool Search(std::uint16_t keyCode);

  std::unique_ptr<TGameFileCollection> files_;
};

}  // namespace filedialogs
