#include "platform/system/ReplaceFile.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/system/ErrorMap.h"
#include "platform/system/FailureCause.h"
#include "platform/system/FileIdentity.h"
#include "platform/system/Permissions.h"

namespace sys {

namespace {

NewFileResult Refused(int error) {
  NewFileResult result;
  result.Error = error;
  return result;
}

}  // namespace

NewFileOptions KeepingStatusOf(const struct stat& st) {
  NewFileOptions options;
  options.Mode = st.st_mode & 0777;
  // Only root may give a file away; anyone may give it a group they are in.
  if (::geteuid() == 0) options.Owner = st.st_uid;
  if (::geteuid() == 0 || InUsersGroups(st.st_gid)) options.Group = st.st_gid;
  return options;
}

NewFileResult ReplaceFile(const std::string& target, const std::vector<std::uint8_t>& bytes,
                          std::uint32_t newFileMode) {
  std::string dest = target;
  NewFileOptions options;
  options.Mode = newFileMode;
  struct stat st {};
  const bool found = ::stat(target.c_str(), &st) == 0;
  const int err = errno;
  // A link that leads to no file is no free name: replacing it would lose
  // the link, and it may have been planted to be lost so.
  if (!found && IsSymbolicLink(target)) return Refused(Fail(PathErrorNumber(err, target), err));
  if (found) {
    if (!S_ISREG(st.st_mode)) return Refused(Fail(ioAccessDenied, S_ISDIR(st.st_mode) ? EISDIR : ENXIO));
    // Through a link, the file it names is the one to replace.
    std::unique_ptr<char, decltype(&::free)> real(::realpath(target.c_str(), nullptr), &::free);
    if (real == nullptr) {
      const int cause = errno;
      return Refused(Fail(PathErrorNumber(cause, target), cause));
    }
    dest = real.get();
    options = KeepingStatusOf(st);
  }
  return WriteNewFile(dest, bytes, options);
}

}  // namespace sys
