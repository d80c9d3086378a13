#pragma once
// Paths the DOS way on a POSIX host: '/' separates and is the only root,
// there are no drive letters, names are matched without regard to case the
// way DOS matched them, and paths may be up to kMaxPath characters long.
#include <cstddef>
#include <string>
#include <string_view>

namespace sys {

inline constexpr std::size_t kMaxPath = 255;
inline constexpr char kDirSeparator = '/';

// The full expansion: absolute (relative to the current directory), '.' and
// '..' resolved by the text alone (symbolic links are not followed). Each
// component that exists on disk is matched without regard to case and keeps
// its on-disk spelling (an exact match wins, else the byte-wise smallest of
// the matches); from the first component that does not exist on, components
// are upper-cased, as DOS would create them. A trailing separator is kept.
// A path whose expansion would be longer than kMaxPath is refused, never
// cut (a cut path names another file); so is a relative path while the
// current directory no longer exists (it would resolve against nothing).
enum class PathError { None, TooLong, NoCurrentDir };
PathError ExpandPath(std::string_view path, std::string* full);
// ExpandPath's result, or "" when it refuses the path ("" opens nothing).
std::string FExpand(std::string_view path);

struct PathParts {
  std::string dir;   // up to and including the last separator; may be empty
  std::string name;  // the file's own name without its extension
  std::string ext;   // from the last '.', dot included; empty when none
};
// Splits without touching the disk. A name that is only dots before its last
// dot (".", "..", ".profile") has no extension.
PathParts FSplit(std::string_view path);
// The directory that holds path, as a name to open: "." for a bare name,
// "/" for a name at the root, else everything before the last separator.
std::string ContainingDir(std::string_view path);

// The current directory without a trailing separator ("/" at the root).
int GetCurrentDir(std::string* dir);
// Changes the current directory to FExpand(path); DOS error numbers.
int ChangeDir(std::string_view path);

// True for "/" (the host's only root).
bool IsRoot(std::string_view dir);
// The root that an absolute path starts from ("/"), or "" for a relative
// path: the host's reading of a drive root such as "C:\".
std::string_view RootPrefix(std::string_view path);
bool EndsWithSeparator(std::string_view path);
// dir with a separator appended unless it ends with one ("" gives "/").
std::string WithSeparator(std::string_view dir);
// dir without one trailing separator, except for the root itself.
std::string WithoutSeparator(std::string_view dir);

// The DOS test for invalid file names (blank ; , = + < > | " [ ]), applied to
// the name part of path only: the directory may hold anything the host
// allows (blanks included), and the extension is not tested.
bool HasInvalidNameChar(std::string_view path);

// The directory of the path by which the program was started, ending with a
// separator: argv0 made absolute, or when it holds no separator the first
// executable of that name on $PATH. Symbolic links are not resolved. When
// neither gives a file, the directory of the running executable.
std::string ProgramDir(std::string_view argv0);

// Where VARNOK.CFG lives: beside the program when it is there already or
// the program's directory is writable (a fault on FaultOp::Access makes it
// count as not writable), else $XDG_CONFIG_HOME/varnok/VARNOK.CFG (default
// ~/.config/varnok/), whose directory is created when missing.
std::string ConfigFilePath(std::string_view programDir);

}  // namespace sys
