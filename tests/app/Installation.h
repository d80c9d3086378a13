#pragma once
// A scratch installation for the shell's tests: a program directory (where
// VARNOK.CFG goes), a DAT directory holding MAGEQUIP.DAT and a SAVE
// directory that is the current directory while the test runs. Every piece
// of program-wide state starts clean and is cleaned up again.
#include <string>

#include "fixtures/Builder.h"

namespace apptest {

class Installation {
 public:
  Installation();
  ~Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  std::string root;     // short, so that paths fit a message box's row
  std::string program;  // root + "/B/", with a final separator
  std::string dat;      // root + "/DAT", without one
  std::string save;     // root + "/SAVE"

  std::string TablePath() const { return dat + "/MAGEQUIP.DAT"; }
  std::string ConfigPath() const { return program + "VARNOK.CFG"; }
  // VARNOK.CFG beside the program with these exact bytes.
  void WriteConfig(const std::string& bytes) const;
  // VARNOK.CFG naming the table.
  void Configure() const { WriteConfig(TablePath() + "\r\n"); }
  std::string ReadFile(const std::string& path) const;
  // A saved game in SAVE; returns its full path.
  std::string WriteGame(const std::string& name, const fixtures::GameSpec& spec) const;

 private:
  std::string oldCwd_;
};

}  // namespace apptest
