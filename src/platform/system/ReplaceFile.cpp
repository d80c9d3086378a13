#include "platform/system/ReplaceFile.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/system/ErrorMap.h"
#include "platform/system/FailureCause.h"

namespace sys {

namespace {

// A name in target's directory that nobody else picks: hidden, short (so a
// long target name cannot make it too long), with the process and a counter
// in it. CreateNew refuses it should it exist after all.
std::string TemporaryNameFor(const std::string& target) {
  static unsigned counter = 0;
  const std::size_t slash = target.find_last_of('/');
  const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  return dir + ".varnok-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

int WriteAll(File& file, const std::vector<std::uint8_t>& bytes) {
  if (!bytes.empty())
    if (const int e = file.Write(bytes.data(), bytes.size())) return e;
  return file.Flush();
}

}  // namespace

int ReplaceFile(const std::string& target, const std::vector<std::uint8_t>& bytes, FileIdentity* written) {
  std::string dest = target;
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists) {
    if (!S_ISREG(st.st_mode)) return Fail(ioAccessDenied, S_ISDIR(st.st_mode) ? EISDIR : ENXIO);
    // Through a link, the file it names is the one to replace.
    std::unique_ptr<char, decltype(&::free)> real(::realpath(target.c_str(), nullptr), &::free);
    if (real == nullptr) {
      const int err = errno;
      return Fail(PathErrorNumber(err, target), err);
    }
    dest = real.get();
  }
  const std::string temporary = TemporaryNameFor(dest);
  File out;
  if (const int e = out.Open(temporary, OpenMode::CreateNew)) return e;
  int e = WriteAll(out, bytes);
  if (!e && exists && ::chmod(temporary.c_str(), st.st_mode & 07777) != 0) e = Fail(ioWriteError, errno);
  FileIdentity id;
  if (!e) e = out.Identity(&id);
  const int closeError = out.Close();
  if (!e) e = closeError;
  if (!e) e = RenameFile(temporary, dest);
  if (e) {
    RemoveFile(temporary);
    return e;
  }
  // The file is whole and in place; should the directory not reach the
  // disk now, nothing can be undone, so that is no failure of the copy.
  FlushDirOf(dest);
  if (written != nullptr) *written = id;
  return ioOK;
}

}  // namespace sys
