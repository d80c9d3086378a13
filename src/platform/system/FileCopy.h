#pragma once
// Copying a file onto another name without ever leaving a half-written file
// under that name.
#include <string>

namespace sys {

// Copies source to target through a temporary file in the target's
// directory: written, flushed, then renamed onto the target only when the
// whole copy is on the disk. An existing target keeps its permission bits;
// when it is a symbolic link, the file it points to is replaced. On any
// failure the temporary file is removed and an existing target is left as
// it was. DOS error numbers; an existing target that is not a regular file
// is refused with ioAccessDenied.
int CopyFileReplacing(const std::string& source, const std::string& target);

// True when both paths name one existing file (the same device and inode),
// whatever links or spellings lead there.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace sys
