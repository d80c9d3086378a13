/*
 * Tries the entries from left to right; stat follows links, so a link to an executable regular
 * file counts too.
 */
#include "platform/system/SearchPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/Paths.h"

namespace sys {

std::string FindExecutable(std::string_view name, std::string_view searchPath) {
  if (name.empty()) return {};
  while (true) {
    const std::size_t colon = searchPath.find(':');
    const std::string_view entry = searchPath.substr(0, colon);
    const std::string candidate = WithSeparator(entry.empty() ? "." : entry) + std::string(name);
    struct stat st {};
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    // The test comes after the entry is tried, so "a:" still tries its empty last entry.
    if (colon == std::string_view::npos) return {};
    searchPath.remove_prefix(colon + 1);
  }
}

}  // namespace sys
