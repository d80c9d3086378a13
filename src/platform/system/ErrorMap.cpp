/*
 * Turns an errno into a DOS error number, looking at the disk again only for ENOENT, which alone
 * does not say whether the file or its directory is missing.
 */
#include "platform/system/ErrorMap.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/system/File.h"
#include "platform/system/Paths.h"

namespace sys {

namespace {

int MissingError(const std::string& path) {
  // A bare name lies in the current directory, so only the file can be missing.
  if (FSplit(path).dir.empty()) return ioFileNotFound;
  struct stat st {};
  if (::stat(ContainingDir(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return ioFileNotFound;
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
    case ENFILE: return ioTooManyOpenFiles;
    default: return ioAccessDenied;
  }
}

}  // namespace sys
