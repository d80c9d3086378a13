#pragma once
// Binary files as the program's I/O layer sees them: open, block read and
// write, positioning, size and close, each reporting a DOS error number
// (0 = success). Every call goes through the fault seam (Fault.h), so a test
// can make the Nth open, read, write, seek or close fail.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sys {

enum class OpenMode : std::uint8_t {
  ReadOnly,   // the file must exist
  ReadWrite,  // the file must exist and be writable; never created
  Create,     // created or truncated, opened for writing
  CreateNew,  // created with mode 0600, opened for writing, never through a
              // link; ioFileExists when the name is taken
};

// DOS error numbers as the program reports them.
enum IoError : int {
  ioOK = 0,
  ioFileNotFound = 2,
  ioPathNotFound = 3,
  ioTooManyOpenFiles = 4,
  ioAccessDenied = 5,
  ioNotEnoughMemory = 8,  // more than the program holds in memory
  ioReadError = 100,
  ioWriteError = 101,
  ioFileExists = 80,
  ioFileNotOpen = 103,
  ioDeviceWriteFault = 160,  // the printer (spooler) failed
};

// Which file a name stood for, its size and permission bits: two looks at a
// name give the same Device and Inode only for the same file.
struct FileIdentity {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::uint64_t Size = 0;
  std::uint32_t Mode = 0;  // the permission bits (07777)
  bool SameFile(const FileIdentity& o) const { return Device == o.Device && Inode == o.Inode; }
};

class File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();  // closes without reporting

  int Open(const std::string& path, OpenMode mode);
  // Opens path relative to the open directory dirFd (AT_FDCWD: the current
  // directory); followLinks false refuses a symbolic link. *info, when
  // given, receives the opened file's status.
  int OpenAt(int dirFd, std::string_view path, OpenMode mode, bool followLinks, struct stat* info);
  // Reads up to n bytes; *got receives the count (short only at end of file).
  int Read(void* buf, std::size_t n, std::size_t* got);
  // Reads exactly n bytes; a short read is ioReadError.
  int ReadExact(void* buf, std::size_t n);
  // Writes exactly n bytes.
  int Write(const void* buf, std::size_t n);
  // Reads exactly n bytes at pos, and writes exactly n bytes at pos, each
  // with positioned calls that leave the file position alone (a Read and a
  // Write for the fault seam).
  int ReadAt(std::uint64_t pos, void* buf, std::size_t n);
  int WriteAt(std::uint64_t pos, const void* buf, std::size_t n);
  int Seek(std::uint64_t pos);
  int Size(std::uint64_t* size);
  // The open file's identity and size (a positioning call for the fault
  // seam, like Size).
  int Identity(FileIdentity* id);
  // Sets the open file's permission bits (fchmod).
  int SetMode(std::uint32_t mode);
  // Sets the open file's owner and group (fchown); -1 leaves one as it is.
  int SetOwner(std::int64_t uid, std::int64_t gid);
  // Waits until what was written is on the disk, with all of the file's
  // status (its size, mode and owner).
  int Flush();
  // The same for a file rewritten in place, whose size and status stay: only
  // its data (and what reading it back needs) is waited for, not a changed
  // time. A Flush for the fault seam.
  int FlushData();
  int Close();
  bool IsOpen() const { return fd_ >= 0; }
  // The open descriptor, for the calls this class does not make (isatty,
  // poll); -1 while closed.
  int Descriptor() const { return fd_; }

 private:
  int fd_ = -1;
  std::string path_;  // as opened, for the fault seam's record
};

// Waits until the entries of path's directory (a file created, renamed or
// removed there) are on the disk; a Flush for the fault seam.
int FlushDirOf(const std::string& path);
// Renames over an existing target in one step.
int RenameFile(const std::string& from, const std::string& to);
// Gives the file named from the name to as well, never replacing anything
// there (ioFileExists), and removes the name from.
int PlaceFile(const std::string& from, const std::string& to);
// Removes a file; a name that is not there counts as removed.
int RemoveFile(const std::string& path);

}  // namespace sys
