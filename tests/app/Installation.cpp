/*
 * Builds a throwaway directory tree for one test, points the process at it and puts things back at
 * the end. The constructor writes the equipment table but no configuration, so a test that wants
 * the table found calls Configure before it starts the program. The game writers put their files
 * in SAVE, the current directory, so the bare name passed to them also opens the file.
 */
#include "Installation.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "gamedata/FileSnapshot.h"
#include "gamedata/GamePatch.h"
#include "gamedata/Journal.h"
#include "gamedata/ReadGame.h"
#include "gamedata/SavedGame.h"
#include "support/ProgramState.h"
#include "support/TempDir.h"

namespace apptest {

Installation::Installation() {
  std::string tmpl = test::TempBase() + "/vk.XXXXXX";
  // mkdtemp fills in the X's in place, so tmpl then holds the real path. A throw here leaves
  // nothing to undo.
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
  // SAVE has to stop being the current directory before the tree goes. The error code keeps
  // remove_all from throwing out of a destructor.
  std::filesystem::current_path(oldCwd_);
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

void Installation::WriteConfig(const std::string& bytes) const {
  std::ofstream(ConfigPath(), std::ios::binary) << bytes;
}

std::string Installation::ReadFile(const std::string& path) const {
  // A missing file gives "", the same as an empty one.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Installation::WriteGame(const std::string& name, const fixtures::GameSpec& spec) const {
  const std::string path = save + "/" + name;
  fixtures::WriteFileBytes(path, fixtures::BuildGame(spec).bytes);
  return path;
}

std::string Installation::WriteHalfSavedGame(const std::string& name, fixtures::Bytes* original) const {
  const std::string path = WriteGame(name, fixtures::GameSpec{});
  *original = fixtures::ReadFileBytes(path);
  gamedata::TSavedGame game;
  if (gamedata::ReadGame(path, game).Status != gamedata::LoadStatus::Ok) throw std::runtime_error("unreadable game");
  gamedata::GameWideValues values;
  values.Title = "Half saved";
  const auto patch = gamedata::BuildPatch(game, values, original->size());
  if (gamedata::WriteJournal(path, patch, *original, gamedata::ContentsDigest(*original)) != 0)
    throw std::runtime_error("journal not written");
  // The journal already describes the untouched bytes. The first patch alone is now laid over the
  // file from offset 0.
  fixtures::Bytes half = *original;
  std::copy(patch[0].Bytes.begin(), patch[0].Bytes.end(), half.begin());
  fixtures::WriteFileBytes(path, half);
  return path;
}

}  // namespace apptest
