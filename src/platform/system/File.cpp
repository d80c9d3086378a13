#include "platform/system/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

#include "platform/system/ErrorMap.h"
#include "platform/system/Fault.h"
#include "platform/system/Permissions.h"

namespace sys {

namespace {

int OpenFd(int dirFd, const std::string& path, int flags) {
  int fd;
  do {
    fd = ::openat(dirFd, path.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

File::File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

File::~File() {
  if (fd_ >= 0) ::close(fd_);
}

int File::Open(const std::string& path, OpenMode mode) { return OpenAt(AT_FDCWD, path, mode, true, nullptr); }

int File::OpenAt(int dirFd, const std::string& path, OpenMode mode, bool followLinks, struct stat* info) {
  if (const int fault = CheckFault(FaultOp::Open)) return fault;
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (path.empty()) return ioFileNotFound;
  // Create does not truncate until the target is known to be a writable file.
  int flags = O_RDWR | O_CREAT;
  if (mode == OpenMode::ReadOnly) flags = O_RDONLY;
  if (mode == OpenMode::ReadWrite) flags = O_RDWR;
  if (mode == OpenMode::CreateNew) flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;
  if (!followLinks) flags |= O_NOFOLLOW;
  // Opened without blocking, so that a named pipe with no writer cannot
  // hang the program; pipes and sockets are then refused like directories.
  const int fd = OpenFd(dirFd, path, flags | O_NONBLOCK);
  if (fd < 0 && mode == OpenMode::CreateNew && (errno == EEXIST || errno == ELOOP)) return ioFileExists;
  if (fd < 0) return errno == ENXIO ? ioAccessDenied : PathErrorNumber(errno, path);
  struct stat st {};
  int error = ioOK;
  if (::fstat(fd, &st) != 0) {
    error = ioAccessDenied;
  } else if (S_ISDIR(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
    error = ioAccessDenied;
  } else if (!S_ISREG(st.st_mode) && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    // A regular file reads and writes the same either way.
    error = ioAccessDenied;
  } else if (mode != OpenMode::ReadOnly && !WritableByUser(st)) {
    // Root may write anything; DOS refuses a read-only file to everyone.
    error = ioAccessDenied;
  } else if (mode == OpenMode::Create && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
    error = ioWriteError;
  }
  if (error != ioOK) {
    ::close(fd);
    return error;
  }
  if (info != nullptr) *info = st;
  fd_ = fd;
  return ioOK;
}

int File::Read(void* buf, std::size_t n, std::size_t* got) {
  *got = 0;
  const int fault = CheckFault(FaultOp::Read);
  if (fault != 0 && fault != kCorruptRead) return fault;
  if (fd_ < 0) return ioFileNotOpen;
  auto* p = static_cast<unsigned char*>(buf);
  while (*got < n) {
    const ssize_t r = ::read(fd_, p + *got, n - *got);
    if (r < 0) {
      if (errno == EINTR) continue;
      return ioReadError;
    }
    if (r == 0) break;
    *got += static_cast<std::size_t>(r);
  }
  if (fault == kCorruptRead && *got > 0) p[0] = static_cast<unsigned char>(~p[0]);
  return ioOK;
}

int File::ReadExact(void* buf, std::size_t n) {
  std::size_t got = 0;
  if (const int error = Read(buf, n, &got)) return error;
  return got == n ? ioOK : ioReadError;
}

int File::Write(const void* buf, std::size_t n) {
  if (const int fault = CheckFault(FaultOp::Write)) return fault;
  if (fd_ < 0) return ioFileNotOpen;
  const auto* p = static_cast<const unsigned char*>(buf);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t w = ::write(fd_, p + done, n - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      return ioWriteError;
    }
    if (w == 0) return ioWriteError;
    done += static_cast<std::size_t>(w);
  }
  return ioOK;
}

int File::ReadAt(std::uint64_t pos, void* buf, std::size_t n) {
  const int fault = CheckFault(FaultOp::Read);
  if (fault != 0 && fault != kCorruptRead) return fault;
  if (fd_ < 0) return ioFileNotOpen;
  auto* p = static_cast<unsigned char*>(buf);
  std::size_t done = 0;
  while (done < n) {
    if (pos + done > static_cast<std::uint64_t>(INT64_MAX)) return ioReadError;
    const ssize_t r = ::pread(fd_, p + done, n - done, static_cast<off_t>(pos + done));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return ioReadError;
    done += static_cast<std::size_t>(r);
  }
  if (fault == kCorruptRead && n > 0) p[0] = static_cast<unsigned char>(~p[0]);
  return ioOK;
}

int File::WriteAt(std::uint64_t pos, const void* buf, std::size_t n) {
  if (const int fault = CheckFault(FaultOp::Write)) return fault;
  if (fd_ < 0) return ioFileNotOpen;
  const auto* p = static_cast<const unsigned char*>(buf);
  std::size_t done = 0;
  while (done < n) {
    if (pos + done > static_cast<std::uint64_t>(INT64_MAX)) return ioWriteError;
    const ssize_t w = ::pwrite(fd_, p + done, n - done, static_cast<off_t>(pos + done));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return ioWriteError;
    done += static_cast<std::size_t>(w);
  }
  return ioOK;
}

int File::Seek(std::uint64_t pos) {
  if (const int fault = CheckFault(FaultOp::Seek)) return fault;
  if (fd_ < 0) return ioFileNotOpen;
  if (pos > static_cast<std::uint64_t>(INT64_MAX)) return ioReadError;
  if (::lseek(fd_, static_cast<off_t>(pos), SEEK_SET) < 0) return ioReadError;
  return ioOK;
}

int File::Size(std::uint64_t* size) {
  *size = 0;
  if (const int fault = CheckFault(FaultOp::Seek)) return fault;
  if (fd_ < 0) return ioFileNotOpen;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return ioReadError;
  *size = static_cast<std::uint64_t>(st.st_size);
  return ioOK;
}

int File::Identity(FileIdentity* id) {
  *id = FileIdentity{};
  if (const int fault = CheckFault(FaultOp::Seek)) return fault;
  if (fd_ < 0) return ioFileNotOpen;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return ioReadError;
  id->Device = static_cast<std::uint64_t>(st.st_dev);
  id->Inode = static_cast<std::uint64_t>(st.st_ino);
  id->Size = static_cast<std::uint64_t>(st.st_size);
  return ioOK;
}

int File::Flush() {
  if (const int fault = CheckFault(FaultOp::Flush)) return fault;
  if (fd_ < 0) return ioFileNotOpen;
  return ::fdatasync(fd_) == 0 ? ioOK : ioWriteError;
}

int File::Close() {
  const int fault = CheckFault(FaultOp::Close);
  if (fd_ < 0) return fault ? fault : ioFileNotOpen;
  // The descriptor is gone after close(2) even when it fails; never retry.
  const int r = ::close(std::exchange(fd_, -1));
  if (fault) return fault;
  return r == 0 || errno == EINTR ? ioOK : ioWriteError;
}

int FlushDirOf(const std::string& path) {
  if (const int fault = CheckFault(FaultOp::Flush)) return fault;
  const std::size_t slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = OpenFd(AT_FDCWD, dir, O_RDONLY | O_DIRECTORY);
  if (fd < 0) return ioWriteError;
  // Some file systems cannot flush a directory; their entries are then as
  // safe as they get.
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
  ::close(fd);
  return ok ? ioOK : ioWriteError;
}

int RenameFile(const std::string& from, const std::string& to) {
  if (const int fault = CheckFault(FaultOp::Rename)) return fault;
  return ::rename(from.c_str(), to.c_str()) == 0 ? ioOK : PathErrorNumber(errno, to);
}

int RemoveFile(const std::string& path) {
  if (const int fault = CheckFault(FaultOp::Remove)) return fault;
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return ioOK;
  return PathErrorNumber(errno, path);
}

}  // namespace sys
