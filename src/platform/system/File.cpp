/*
 * Wraps one POSIX descriptor and its path so that operations return DOS error numbers, with the
 * errno behind a failure handed to Fail. The operations on an open file count themselves with
 * CheckFault, refuse a closed object, then make the system call. Open goes through OpenAt, which
 * hands the object a descriptor only after the file has passed its tests. Read, Write and Seek
 * share the file's position, while ReadAt and WriteAt leave it alone. The functions at the end
 * work on names instead: they flush a directory, rename, place and remove.
 */
#include "platform/system/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <utility>

#include "platform/system/ErrorMap.h"
#include "platform/system/FailureCause.h"
#include "platform/system/Fault.h"
#include "platform/system/Paths.h"
#include "platform/system/Permissions.h"

namespace sys {

namespace {

// Retries an open that a signal interrupted. O_CLOEXEC keeps the descriptor out of programs
// started later; mode matters only when the flags create a file.
int OpenFd(int dirFd, const std::string& path, int flags, mode_t mode = 0666) {
  int fd;
  do {
    fd = ::openat(dirFd, path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

// The source is left with -1, so its destructor closes nothing and the descriptor has one owner.
File::File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    // Closed directly, not through Close: no call is counted and a failure is not reported.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

File::~File() {
  if (fd_ >= 0) ::close(fd_);
}

int File::Open(const std::string& path, OpenMode mode) { return OpenAt(AT_FDCWD, path, mode, true, nullptr); }

int File::OpenAt(int dirFd, std::string_view path, OpenMode mode, bool followLinks, struct stat* info) {
  // An injected fault returns before the old descriptor is closed, so a file already open stays
  // open. A failure further down leaves the object closed.
  if (const int fault = CheckFault(FaultOp::Open, path)) return fault;
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  path_.assign(path);
  if (path_.empty()) return Fail(ioFileNotFound, ENOENT);
  // Create does not truncate until the target is known to be a writable file.
  int flags = O_RDWR | O_CREAT;
  if (mode == OpenMode::ReadOnly) flags = O_RDONLY;
  if (mode == OpenMode::ReadWrite) flags = O_RDWR;
  if (mode == OpenMode::CreateNew) flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;
  if (!followLinks) flags |= O_NOFOLLOW;
  // A terminal opened by name never becomes the controlling one.
  flags |= O_NOCTTY;
  // Opened without blocking, so that a named pipe with no writer cannot
  // hang the program; pipes and sockets are then refused like directories.
  // A new file is private (0600) until it is complete; whoever writes it
  // then sets its mode on the descriptor.
  const int fd = OpenFd(dirFd, path_, flags | O_NONBLOCK, mode == OpenMode::CreateNew ? 0600 : 0666);
  // With O_EXCL a name already in use, even by a dangling link, gives EEXIST. Both errors are
  // reported as the name being taken.
  if (fd < 0 && mode == OpenMode::CreateNew && (errno == EEXIST || errno == ELOOP)) return Fail(ioFileExists, errno);
  if (fd < 0) {
    const int err = errno;  // before the directory test can change it
    return Fail(err == ENXIO ? ioAccessDenied : PathErrorNumber(err, path_), err);
  }
  struct stat st;  // filled by fstat, read only when it succeeded
  int error = ioOK;
  int cause = 0;
  // The first test that applies decides the error. Truncation comes last, so a file refused by an
  // earlier test keeps its contents. Devices get blocking mode back here, since O_NONBLOCK was
  // meant only for the open itself.
  if (::fstat(fd, &st) != 0) {
    error = ioAccessDenied;
    cause = errno;
  } else if (S_ISDIR(st.st_mode)) {
    error = ioAccessDenied;
    cause = EISDIR;
  } else if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
    // What the host says when a socket, or a pipe without a reader, is opened.
    error = ioAccessDenied;
    cause = ENXIO;
  } else if (!S_ISREG(st.st_mode) && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    // A regular file reads and writes the same either way.
    error = ioAccessDenied;
    cause = errno;
  } else if (mode != OpenMode::ReadOnly && !WritableByUser(st)) {
    // Root may write anything; DOS refuses a read-only file to everyone.
    error = ioAccessDenied;
    cause = EACCES;
  } else if (mode == OpenMode::Create && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
    error = ioWriteError;
    cause = errno;
  }
  if (error != ioOK) {
    ::close(fd);
    return Fail(error, cause);
  }
  // The status dates from before any truncation: for Create, st_size is still the old length.
  if (info != nullptr) *info = st;
  fd_ = fd;
  return ioOK;
}

// Reads until n bytes have come or the file ends. A short count at the end is success, so the
// caller must look at *got; after an error *got still tells how many bytes arrived.
int File::Read(void* buf, std::size_t n, std::size_t* got) {
  *got = 0;
  const int fault = CheckFault(FaultOp::Read, path_);
  if (fault != 0 && fault != kCorruptRead) return fault;
  if (fd_ < 0) return Fail(ioFileNotOpen, EBADF);
  auto* p = static_cast<unsigned char*>(buf);
  while (*got < n) {
    const ssize_t r = ::read(fd_, p + *got, n - *got);
    if (r < 0) {
      if (errno == EINTR) continue;
      return Fail(ioReadError, errno);
    }
    if (r == 0) break;
    *got += static_cast<std::size_t>(r);
  }
  // Inverting the bits guarantees a different byte: 0x41 becomes 0xBE.
  if (fault == kCorruptRead && *got > 0) p[0] = static_cast<unsigned char>(~p[0]);
  return ioOK;
}

// Counts as one Read. Reaching the end early is an error here: 100 bytes of 128 give ioReadError
// with cause 0, and those 100 bytes are already in buf.
int File::ReadExact(void* buf, std::size_t n) {
  std::size_t got = 0;
  if (const int error = Read(buf, n, &got)) return error;
  return got == n ? ioOK : Fail(ioReadError, 0);
}

int File::Write(const void* buf, std::size_t n) {
  if (const int fault = CheckFault(FaultOp::Write, path_)) return fault;
  if (fd_ < 0) return Fail(ioFileNotOpen, EBADF);
  const auto* p = static_cast<const unsigned char*>(buf);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t w = ::write(fd_, p + done, n - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      return Fail(ioWriteError, errno);
    }
    // Bytes are still left to write, so a result of 0 means no progress, and trying again could
    // loop forever.
    if (w == 0) return Fail(ioWriteError, 0);
    done += static_cast<std::size_t>(w);
  }
  return ioOK;
}

// Unlike Read, this treats the end of the file as a failure, and bytes read before it remain in
// buf.
int File::ReadAt(std::uint64_t pos, void* buf, std::size_t n) {
  const int fault = CheckFault(FaultOp::Read, path_);
  if (fault != 0 && fault != kCorruptRead) return fault;
  if (fd_ < 0) return Fail(ioFileNotOpen, EBADF);
  auto* p = static_cast<unsigned char*>(buf);
  std::size_t done = 0;
  while (done < n) {
    // Keeps the offset within a signed 64-bit range. The first pass refuses a huge pos before
    // adding done could wrap the sum; later passes catch a range that grows past the limit.
    if (pos + done > static_cast<std::uint64_t>(INT64_MAX)) return Fail(ioReadError, EINVAL);
    const ssize_t r = ::pread(fd_, p + done, n - done, static_cast<off_t>(pos + done));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return Fail(ioReadError, r < 0 ? errno : 0);
    done += static_cast<std::size_t>(r);
  }
  if (fault == kCorruptRead && n > 0) p[0] = static_cast<unsigned char>(~p[0]);
  return ioOK;
}

int File::WriteAt(std::uint64_t pos, const void* buf, std::size_t n) {
  if (const int fault = CheckFault(FaultOp::Write, path_)) return fault;
  if (fd_ < 0) return Fail(ioFileNotOpen, EBADF);
  const auto* p = static_cast<const unsigned char*>(buf);
  std::size_t done = 0;
  while (done < n) {
    if (pos + done > static_cast<std::uint64_t>(INT64_MAX)) return Fail(ioWriteError, EINVAL);
    const ssize_t w = ::pwrite(fd_, p + done, n - done, static_cast<off_t>(pos + done));
    if (w < 0 && errno == EINTR) continue;
    // As in Write, zero bytes written is a failure without an errno. Earlier passes may already
    // have changed part of the range.
    if (w <= 0) return Fail(ioWriteError, w < 0 ? errno : 0);
    done += static_cast<std::size_t>(w);
  }
  return ioOK;
}

int File::Seek(std::uint64_t pos) {
  if (const int fault = CheckFault(FaultOp::Seek, path_)) return fault;
  if (fd_ < 0) return Fail(ioFileNotOpen, EBADF);
  if (pos > static_cast<std::uint64_t>(INT64_MAX)) return Fail(ioReadError, EINVAL);
  // A position past the end is accepted, and the file does not grow until something is written
  // there.
  if (::lseek(fd_, static_cast<off_t>(pos), SEEK_SET) < 0) return Fail(ioReadError, errno);
  return ioOK;
}

int File::Size(std::uint64_t* size) {
  *size = 0;
  if (const int fault = CheckFault(FaultOp::Seek, path_)) return fault;
  if (fd_ < 0) return Fail(ioFileNotOpen, EBADF);
  struct stat st {};
  // Asking fstat leaves the read and write position where it was, which seeking to the end would
  // not.
  if (::fstat(fd_, &st) != 0) return Fail(ioReadError, errno);
  *size = static_cast<std::uint64_t>(st.st_size);
  return ioOK;
}

int File::Identity(FileIdentity* id) {
  *id = FileIdentity{};
  if (const int fault = CheckFault(FaultOp::Seek, path_)) return fault;
  if (fd_ < 0) return Fail(ioFileNotOpen, EBADF);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return Fail(ioReadError, errno);
  id->Device = static_cast<std::uint64_t>(st.st_dev);
  id->Inode = static_cast<std::uint64_t>(st.st_ino);
  id->Size = static_cast<std::uint64_t>(st.st_size);
  // Keeps the permission, set-id and sticky bits and drops the file type: 0100644 becomes 0644.
  id->Mode = static_cast<std::uint32_t>(st.st_mode & 07777);
  return ioOK;
}

int File::SetMode(std::uint32_t mode) {
  if (const int fault = CheckFault(FaultOp::Mode, path_)) return fault;
  if (fd_ < 0) return Fail(ioFileNotOpen, EBADF);
  // fchmod ignores the umask, so the bits are set as given.
  return ::fchmod(fd_, static_cast<mode_t>(mode)) == 0 ? ioOK : Fail(ioAccessDenied, errno);
}

int File::SetOwner(std::int64_t uid, std::int64_t gid) {
  if (const int fault = CheckFault(FaultOp::Owner, path_)) return fault;
  if (fd_ < 0) return Fail(ioFileNotOpen, EBADF);
  // An id of -1 leaves that owner or group unchanged.
  return ::fchown(fd_, static_cast<uid_t>(uid), static_cast<gid_t>(gid)) == 0 ? ioOK : Fail(ioAccessDenied, errno);
}

int File::Flush() {
  if (const int fault = CheckFault(FaultOp::Flush, path_)) return fault;
  if (fd_ < 0) return Fail(ioFileNotOpen, EBADF);
  return ::fsync(fd_) == 0 ? ioOK : Fail(ioWriteError, errno);
}

int File::FlushData() {
  if (const int fault = CheckFault(FaultOp::Flush, path_)) return fault;
  if (fd_ < 0) return Fail(ioFileNotOpen, EBADF);
  // Counts as a Flush too, but fdatasync may leave out metadata not needed to read the data back,
  // such as the times.
  return ::fdatasync(fd_) == 0 ? ioOK : Fail(ioWriteError, errno);
}

int File::Close() {
  // The fault is held until the descriptor has been released, so an injected failure leaks
  // nothing.
  const int fault = CheckFault(FaultOp::Close, path_);
  if (fd_ < 0) return fault ? fault : Fail(ioFileNotOpen, EBADF);
  // The descriptor is gone after close(2) even when it fails; never retry.
  const int r = ::close(std::exchange(fd_, -1));
  if (fault) return fault;
  // EINTR counts as success because the descriptor is already released.
  return r == 0 || errno == EINTR ? ioOK : Fail(ioWriteError, errno);
}

int FlushDirOf(const std::string& path) {
  const std::string dir = ContainingDir(path);
  if (const int fault = CheckFault(FaultOp::Flush, dir)) return fault;
  const int fd = OpenFd(AT_FDCWD, dir, O_RDONLY | O_DIRECTORY);
  if (fd < 0) return Fail(ioWriteError, errno);
  // Some file systems cannot flush a directory; their entries are then as
  // safe as they get.
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
  // Saved before close can change errno; it is used only when the flush failed.
  const int cause = errno;
  ::close(fd);
  return ok ? ioOK : Fail(ioWriteError, cause);
}

int RenameFile(const std::string& from, const std::string& to) {
  if (const int fault = CheckFault(FaultOp::Rename, to)) return fault;
  // An existing file at to is replaced in one step, so other programs see either the old file or
  // the new one.
  if (::rename(from.c_str(), to.c_str()) == 0) return ioOK;
  const int err = errno;
  return Fail(PathErrorNumber(err, to), err);
}

// Gives the file its new name only if that name is free. The kernel makes the test and the rename
// one step, so a file created meanwhile is not overwritten.
int PlaceFile(const std::string& from, const std::string& to) {
  if (const int fault = CheckFault(FaultOp::Rename, to)) return fault;
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return ioOK;
  if (errno == EEXIST) return Fail(ioFileExists, EEXIST);
  // File systems that cannot rename so still make a second name atomically.
  if (errno != EINVAL && errno != ENOSYS) {
    const int err = errno;
    return Fail(PathErrorNumber(err, to), err);
  }
  // link also refuses an existing name. Until the unlink that follows, the file has both names,
  // and a crash in between leaves both.
  if (::link(from.c_str(), to.c_str()) != 0) {
    const int err = errno;
    return Fail(err == EEXIST ? ioFileExists : PathErrorNumber(err, to), err);
  }
  ::unlink(from.c_str());
  return ioOK;
}

int RemoveFile(const std::string& path) {
  if (const int fault = CheckFault(FaultOp::Remove, path)) return fault;
  // A file already missing counts as removed, so repeating the call is harmless. A symbolic link
  // is removed itself, not its target.
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return ioOK;
  const int err = errno;
  return Fail(PathErrorNumber(err, path), err);
}

}  // namespace sys
