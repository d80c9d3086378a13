#include "platform/system/FileCopy.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <vector>

#include "platform/system/ErrorMap.h"
#include "platform/system/Fault.h"
#include "platform/system/File.h"

namespace sys {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// A name in target's directory that nobody else picks: hidden, short (so a
// long target name cannot make it too long), with the process and a counter
// in it. CreateNew refuses it should it exist after all.
std::string TempNameFor(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const std::size_t slash = target.find_last_of('/');
  const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  return dir + ".varnok-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

int CopyInto(File& in, File& out) {
  std::vector<unsigned char> buf(kChunk);
  for (;;) {
    std::size_t got = 0;
    if (const int error = in.Read(buf.data(), buf.size(), &got)) return error;
    if (got == 0) return ioOK;
    if (const int error = out.Write(buf.data(), got)) return error;
  }
}

}  // namespace

int CopyFileReplacing(const std::string& source, const std::string& target) {
  std::string dest = target;
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists) {
    if (!S_ISREG(st.st_mode)) return ioAccessDenied;
    // Through a link, the file it names is the one to replace.
    std::unique_ptr<char, decltype(&::free)> real(::realpath(target.c_str(), nullptr), &::free);
    if (real == nullptr) return PathErrorNumber(errno, target);
    dest = real.get();
  }
  File in;
  if (const int error = in.Open(source, OpenMode::ReadOnly)) return error;
  const std::string temp = TempNameFor(dest);
  File out;
  if (const int error = out.Open(temp, OpenMode::CreateNew)) return error;
  int error = CopyInto(in, out);
  if (error == ioOK) error = out.Flush();
  if (error == ioOK && exists && ::chmod(temp.c_str(), st.st_mode & 07777) != 0) error = ioWriteError;
  if (const int closed = out.Close(); error == ioOK) error = closed;
  if (const int closed = in.Close(); error == ioOK) error = closed;
  if (error == ioOK) error = CheckFault(FaultOp::Rename);
  if (error == ioOK && ::rename(temp.c_str(), dest.c_str()) != 0) error = ioWriteError;
  if (error != ioOK) ::unlink(temp.c_str());
  return error;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace sys
