#include "platform/system/ErrorMap.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/system/File.h"

namespace sys {

namespace {

int MissingError(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ioFileNotFound;
  const std::string dir = slash == 0 ? std::string("/") : path.substr(0, slash);
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return ioFileNotFound;
  return ioPathNotFound;
}

}  // namespace

int PathErrorNumber(int err, const std::string& path) {
  switch (err) {
    case ENOENT: return MissingError(path);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return ioPathNotFound;
    case EMFILE:
    case ENFILE: return 4;  // too many open files
    default: return ioAccessDenied;
  }
}

}  // namespace sys
