#pragma once
// A scratch installation for the shell's tests: a program directory (where
// a VARNOK.CFG may be), a DAT directory holding MAGEQUIP.DAT and a SAVE
// directory that is the current directory while the test runs. HOME is the
// root and XDG_CONFIG_HOME its xdg directory, so that no test reads or
// writes the real user's configuration. Every piece of program-wide state
// starts clean and is cleaned up again.
#include <optional>
#include <string>

#include "fixtures/Builder.h"
#include "support/EnvVar.h"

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
  // VARNOK.CFG beside the program, and in the user's configuration directory.
  std::string ConfigPath() const { return program + "VARNOK.CFG"; }
  std::string UserConfigPath() const { return root + "/xdg/varnok/VARNOK.CFG"; }
  // VARNOK.CFG beside the program with these exact bytes.
  void WriteConfig(const std::string& bytes) const;
  // VARNOK.CFG naming the table.
  void Configure() const { WriteConfig(TablePath() + "\r\n"); }
  std::string ReadFile(const std::string& path) const;
  // A saved game in SAVE; returns its full path.
  std::string WriteGame(const std::string& name, const fixtures::GameSpec& spec) const;
  // A saved game in SAVE as a save left it that died after patching the
  // title: the half-saved file and its journal beside it. Returns its full
  // path; *original gets the bytes before that save.
  std::string WriteHalfSavedGame(const std::string& name, fixtures::Bytes* original) const;

 private:
  std::string oldCwd_;
  std::optional<test::EnvVar> home_, xdg_;
};

}  // namespace apptest
