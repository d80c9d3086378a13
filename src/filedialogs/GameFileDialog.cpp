#include "filedialogs/GameFileDialog.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/Commands.h"
#include "common/HelpContexts.h"
#include "common/MessageBox.h"
#include "filedialogs/GameFileInfoPane.h"
#include "filedialogs/GameFileInputLine.h"
#include "filedialogs/GameFileList.h"
#include "filedialogs/GameFilePaths.h"
#include "platform/system/Paths.h"
#include "platform/views/Button.h"
#include "platform/views/Label.h"
#include "platform/views/ScrollBar.h"

namespace filedialogs {

namespace {

std::string Trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

void ShowError(const std::string& text) {
  common::MessageBox(text, std::uint16_t{common::mbError} | common::mbOKButton);
}

// The expansion of path; *tooLong is set when it would be longer than a
// path may be (the paths here are absolute: nothing else is refused).
std::string Expand(const std::string& path, bool* tooLong) {
  std::string full;
  if (sys::ExpandPath(path, &full) != sys::PathError::None) *tooLong = true;
  return full;
}

}  // namespace

TGameFileDialog::TGameFileDialog(std::string_view wildCard, std::string_view windowTitle, std::string_view inputLabel,
                                 std::uint16_t gfOptions)
    : tv::TDialog(tv::TRect(15, 1, 64, 20), windowTitle), WildCard(wildCard) {
  options |= tv::ofCentered;
  flags = static_cast<std::uint8_t>(flags & ~tv::wfMove);
  helpCtx = common::hcGameFile;

  FileName = new TGameFileInputLine(tv::TRect(3, 3, 31, 4), static_cast<int>(sys::kMaxPath));
  FileName->data = WildCard.substr(0, sys::kMaxPath);
  Insert(FileName);
  Insert(new tv::TLabel(tv::TRect(2, 2, 3 + tv::CStrLen(inputLabel), 3), inputLabel, FileName));
  auto* scrollBar = new tv::TScrollBar(tv::TRect(3, 14, 34, 15));
  Insert(scrollBar);
  FileList = new TGameFileList(tv::TRect(3, 6, 34, 14), scrollBar);
  Insert(FileList);
  Insert(new tv::TLabel(tv::TRect(2, 5, 8, 6), "~F~iles", FileList));

  tv::TRect slot(35, 3, 46, 5);
  const auto insertButton = [this, &slot](const char* text, std::uint16_t command, std::uint16_t buttonFlags) {
    Insert(new tv::TButton(slot, text, command, buttonFlags));
    slot.Move(0, 3);
  };
  const bool openButton = (gfOptions & gfOpenButton) != 0;
  if (openButton) insertButton("~O~pen", common::cmGameFileOpen, tv::bfDefault);
  if ((gfOptions & gfOkButton) != 0) insertButton("~O~K", common::cmGameFileOpen, openButton ? tv::bfNormal : tv::bfDefault);
  insertButton("Cancel", tv::cmCancel, tv::bfNormal);
  Insert(new TGameFileInfoPane(tv::TRect(1, 16, 48, 18)));

  FileName->Select();
  sys::ClearCause();
  Directory = CurrentDirWithSlash();
  lostDirectory_ = sys::LastCause();
  FileList->ReadDirectory(Directory + WildCard);
}

void TGameFileDialog::HandleEvent(tv::TEvent& event) {
  tv::TDialog::HandleEvent(event);
  if (event.what == tv::evCommand && event.message.command == common::cmGameFileOpen && GetState(tv::sfModal)) {
    EndModal(common::cmGameFileOpen);
    ClearEvent(event);
  }
}

std::string TGameFileDialog::GetFileName() {
  bool tooLong = false;
  return BuildFileName(&tooLong);
}

std::string TGameFileDialog::BuildFileName(bool* tooLong) {
  const auto full = [this](const std::string& text) {
    return text.empty() || text.front() != '/' ? Directory + text : text;
  };
  // The text as the list put it there, blanks and all, when it names a
  // file: every listed name opens. A leading "~/" starts from the home
  // directory (the list writes a file named "~" as "./~").
  std::string s = full(sys::ExpandHome(FileName->data));
  if (!IsExistingFile(s)) s = full(sys::ExpandHome(Trimmed(FileName->data)));
  s = Expand(s, tooLong);
  const sys::PathParts parts = sys::FSplit(s);
  if ((!parts.name.empty() && !parts.ext.empty()) || IsDirectoryName(s)) return s;
  const sys::PathParts wild = sys::FSplit(WildCard);
  std::string name;
  if (parts.name.empty()) {
    name = wild.name + wild.ext;
  } else if (HasWildcards(parts.name)) {
    name = parts.name + wild.ext;
  } else {
    std::string ext = StripWildcards(wild.ext);
    if (ext == ".") ext.clear();  // "*.*": as on DOS, a name without extension
    name = parts.name + ext;
  }
  // Again, so that a name completed here keeps the spelling it has on disk.
  return Expand(parts.dir + name, tooLong);
}

bool TGameFileDialog::ChangeListing(const std::string& directory, const std::string& wildCard, std::uint16_t command) {
  sys::ClearCause();
  if (!IsValidPath(directory)) {
    ShowError(common::WithCause("Invalid drive or directory."));
    FileName->Select();
    return false;
  }
  Directory = sys::WithSeparator(directory);
  WildCard = wildCard;
  if (command != common::cmGameFileInit) FileList->Select();
  FileList->ReadDirectory(Directory + WildCard);
  DrawView();  // the pane's path row, also when the new listing is empty
  return true;
}

bool TGameFileDialog::Valid(std::uint16_t command) {
  if (command == tv::cmValid) {
    // Before the dialog shows: why it lists the root.
    if (lostDirectory_ != 0)
      ShowError(common::WithCause("The current directory no longer exists.", std::exchange(lostDirectory_, 0)));
    return true;
  }
  if (!tv::TDialog::Valid(command)) return false;
  if (command == tv::cmCancel) return true;
  bool tooLong = false;
  const std::string f = BuildFileName(&tooLong);
  // A listed file whose name holds "*" or "?" opens as listed; only a name
  // that no file has is a wildcard to list.
  if (!tooLong && HasWildcards(f) && !IsExistingFile(f)) {
    const sys::PathParts parts = sys::FSplit(f);
    ChangeListing(parts.dir, parts.name + parts.ext, command);
    return false;
  }
  if (!tooLong && IsDirectoryName(f)) {
    ChangeListing(f, WildCard, command);
    return false;
  }
  // A name longer than a path may be would be cut to some other file's
  // name; a device or pipe would swallow a game or never give one. The
  // characters DOS refuses are refused in new names only: an existing
  // file, as listed, opens whatever its name holds.
  if (tooLong) {
    ShowError(common::FitPath("Cannot open ", Trimmed(FileName->data), ".") +
              "\r\x03The name is longer than 255 characters.");
    return false;
  }
  if (IsSpecialFile(f)) {
    ShowError("Invalid file name.");
    return false;
  }
  if (IsExistingFile(f)) return true;
  // Only the look at the name's directory can give a cause (a missing one).
  sys::ClearCause();
  if (!IsValidFileName(f)) {
    ShowError(common::WithCause("Invalid file name."));
    return false;
  }
  return true;
}

void TGameFileDialog::SetData(const void* rec) {
  tv::TDialog::SetData(rec);
  if (!FileName->data.empty() && HasWildcards(FileName->data)) {
    Valid(common::cmGameFileInit);
    FileName->Select();
  }
}

void TGameFileDialog::GetData(void* rec) {
  const std::size_t n = DataSize();
  if (n == 0) return;
  const std::string f = GetFileName();
  auto* out = static_cast<char*>(rec);
  std::memset(out, 0, n);
  std::memcpy(out, f.data(), std::min(f.size(), n - 1));
}

}  // namespace filedialogs
