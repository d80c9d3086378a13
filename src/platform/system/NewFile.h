#pragma once
// Writing a whole new file under a name durably, so that the name holds
// either what it held before or all of the new file, never a part of it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/File.h"

namespace sys {

struct NewFileOptions {
  std::uint32_t Mode = 0600;  // the finished file's permission bits (0777 of them)
  // The finished file's owner and group; -1 leaves the creator's.
  std::int64_t Owner = -1;
  std::int64_t Group = -1;
  // False: the name must be free (ioFileExists when it is taken); nothing
  // is ever replaced.
  bool Replace = true;
};

struct NewFileResult {
  int Error = ioOK;  // DOS error number
  // The file is under its name; with an error, only the flush of its
  // directory failed and the new entry may not survive a crash.
  bool Placed = false;
  // The directory took no temporary file: nothing was written at all.
  bool NotCreated = false;
  FileIdentity Written;  // the new file's, once placed
};

// Creates a temporary file exclusively, never through a link, with mode
// 0600 under a name nobody can predict in target's directory (another name
// on a collision); writes bytes; sets the owner and mode on its
// descriptor; flushes it; renames it onto target (or, without Replace,
// gives it target's name only when that is free); then flushes the
// directory. Any failure before the file is placed removes the temporary
// file and leaves target as it was. The path target is used as given: a
// symbolic link there is replaced, not followed.
NewFileResult WriteNewFile(const std::string& target, const std::vector<std::uint8_t>& bytes,
                           const NewFileOptions& options);

}  // namespace sys
