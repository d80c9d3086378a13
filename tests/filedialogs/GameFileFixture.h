#pragma once
// A scratch directory that is the current directory while a file-dialog
// test runs, with helpers that write saved games by their first bytes.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ProgramState.h"
#include "support/TempDir.h"

namespace filedialogstest {

// The 29-byte title field of a saved game holding title, then more bytes.
inline std::string GameBytes(const std::string& title) {
  std::string bytes = title;
  bytes.resize(29, '\0');
  return bytes + std::string(40, 'x');
}

class ScratchCwd {
 public:
  ScratchCwd() : old_(std::filesystem::current_path()) {
    test::ResetProgramState();
    std::filesystem::current_path(dir_.Path());
  }
  ~ScratchCwd() {
    std::filesystem::current_path(old_);
    test::ResetProgramState();
  }
  ScratchCwd(const ScratchCwd&) = delete;
  ScratchCwd& operator=(const ScratchCwd&) = delete;

  const std::string& Path() const { return dir_.Path(); }
  std::string Slash() const { return dir_.Path() + "/"; }
  std::string Game(const std::string& rel, const std::string& title) const { return dir_.Write(rel, GameBytes(title)); }
  std::string Write(const std::string& rel, const std::string& bytes) const { return dir_.Write(rel, bytes); }
  std::string MakeDir(const std::string& rel) const { return dir_.MakeDir(rel); }

 private:
  // Short: the dialog's pane shows the whole path.
  test::TempDir dir_{"vf-"};
  std::filesystem::path old_;
};

}  // namespace filedialogstest
