#include "platform/system/HiddenName.h"

namespace sys {

std::string DirectoryPrefix(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string HiddenNameBeside(const std::string& path, std::string_view suffix) {
  const std::string dir = DirectoryPrefix(path);
  return dir + "." + path.substr(dir.size()) + std::string(suffix);
}

}  // namespace sys
