/*
 * Builds a sibling's name from text alone: the directory prefix is kept and a dot goes before the
 * rest.
 */
#include "platform/system/HiddenName.h"

#include "platform/system/Paths.h"

namespace sys {

std::string DirectoryPrefix(const std::string& path) { return FSplit(path).dir; }

std::string HiddenNameBeside(const std::string& path, std::string_view suffix) {
  const std::string dir = DirectoryPrefix(path);
  return dir + "." + path.substr(dir.size()) + std::string(suffix);
}

}  // namespace sys
