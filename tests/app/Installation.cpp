#include "Installation.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/ProgramState.h"
#include "support/TempDir.h"

namespace apptest {

Installation::Installation() {
  std::string tmpl = test::TempBase() + "/vk.XXXXXX";
  if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root = tmpl;
  program = root + "/B/";
  dat = root + "/DAT";
  save = root + "/SAVE";
  for (const std::string& dir : {program, dat, save}) std::filesystem::create_directories(dir);
  home_.emplace("HOME", root);
  xdg_.emplace("XDG_CONFIG_HOME", root + "/xdg");
  fixtures::WriteFileBytes(TablePath(), fixtures::BuildEquipmentTable(fixtures::NumberedTypes(30)));
  oldCwd_ = std::filesystem::current_path();
  std::filesystem::current_path(save);
  test::ResetProgramState();
}

Installation::~Installation() {
  test::ResetProgramState();
  std::filesystem::current_path(oldCwd_);
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

void Installation::WriteConfig(const std::string& bytes) const {
  std::ofstream(ConfigPath(), std::ios::binary) << bytes;
}

std::string Installation::ReadFile(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Installation::WriteGame(const std::string& name, const fixtures::GameSpec& spec) const {
  const std::string path = save + "/" + name;
  fixtures::WriteFileBytes(path, fixtures::BuildGame(spec).bytes);
  return path;
}

}  // namespace apptest
