#pragma once
// TGameFileDialog: picks a saved game to open or names the file to save the
// open game under. It lists the files of one directory that match a
// wildcard (each game with its title in the pane below), then the
// subdirectories and "..". Typing a wildcard or a directory and pressing
// Open/OK lists that instead; a file name ends the dialog once its form and
// directory are valid. The file need not exist.
//
// ExecView ends with cmGameFileOpen (Open/OK, Enter), cmOK (a double click)
// or cmCancel (Cancel, Esc, the close icon); every result but cmCancel
// means GetFileName holds an accepted name.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/views/Dialog.h"

namespace filedialogs {

class TGameFileInputLine;
class TGameFileList;

enum : std::uint16_t {
  gfOkButton = 1,
  gfOpenButton = 2,
};

class TGameFileDialog : public tv::TDialog {
 public:
  // Lists the current directory for wildCard (e.g. "*.SAV").
  TGameFileDialog(std::string_view wildCard, std::string_view windowTitle, std::string_view inputLabel,
                  std::uint16_t options);

  void HandleEvent(tv::TEvent& event) override;
  // cmValid tells, before the dialog runs, that the current directory no
  // longer exists when it does not.
  bool Valid(std::uint16_t command) override;
  // The record is the name line's text (a NUL-terminated string). Setting a
  // text with a wildcard lists it at once, leaving the name line selected.
  void SetData(const void* rec) override;
  // Gives GetFileName, NUL-terminated, in a record of DataSize bytes (cut
  // to fit it).
  void GetData(void* rec) override;

  // The full name built from the name line, Directory and WildCard:
  // absolute, normalised, existing components spelt as on disk, new ones
  // upper-cased; a missing name or extension is taken from WildCard.
  std::string GetFileName();

  TGameFileInputLine* FileName = nullptr;
  TGameFileList* FileList = nullptr;
  std::string WildCard;   // name and extension, e.g. "*.SAV"
  std::string Directory;  // the directory listed; always ends with "/"

 private:
  // GetFileName; *tooLong is set when the name is longer than a path may be.
  std::string BuildFileName(bool* tooLong);
  // Lists a typed wildcard or directory; false when its directory is missing.
  bool ChangeListing(const std::string& directory, const std::string& wildCard, std::uint16_t command);

  // Why the current directory could not be had (it was removed), so the
  // root is listed: told once, when the dialog is validated before it runs.
  int lostDirectory_ = 0;
};

}  // namespace filedialogs
