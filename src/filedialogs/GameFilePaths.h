#pragma once
// The path and name tests of the saved-game file dialog, done the host's
// way: '/' is the only root and always exists, there are no drives.
#include <string>
#include <string_view>

namespace filedialogs {

// The current directory, ending with a separator ("/" at the root).
std::string CurrentDirWithSlash();
// S contains '?' or '*'.
bool HasWildcards(std::string_view s);
// S without its '?' and '*'.
std::string StripWildcards(std::string_view s);
// P, fully expanded, is the root or an existing directory (a symbolic link
// to one counts); one trailing separator is ignored.
bool IsValidPath(std::string_view p);
// S names an existing directory (or a link to one); a name ending with the
// separator names none, as for the DOS search.
bool IsDirectoryName(std::string_view s);
// F's directory part, when it has one, is a valid path, and F's own name
// holds none of blank ; , = + < > | " [ ] (the directory may hold anything).
bool IsValidFileName(std::string_view f);
// F names an existing regular file (or a link to one).
bool IsExistingFile(std::string_view f);
// F exists and is neither a regular file nor a directory (a device, a pipe,
// a socket): no saved game can be read from or written to it.
bool IsSpecialFile(std::string_view f);

}  // namespace filedialogs
