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

// The running user's home directory: $HOME when it is absolute and does not
// belong to another user, else the password database's entry for the user
// (root under sudo with the caller's HOME stays out of the caller's home).
std::string HomeDir();

// A typed path read the shell's way: "~" alone and a leading "~/" start from
// HomeDir(); everything else ("~name" included) comes back as it is.
std::string ExpandHome(std::string_view typed);

// VARNOK.CFG beside the program, an existing one matched without regard to
// case; "" when that path would be longer than kMaxPath.
std::string ConfigFileBeside(std::string_view programDir);
// VARNOK.CFG in the user's configuration directory:
// $XDG_CONFIG_HOME/varnok/VARNOK.CFG when that variable is absolute and does
// not name another user's directory, else HomeDir()/.config/varnok/. Nothing
// is created.
std::string UserConfigFile();

// True for an existing regular file (links followed).
bool IsRegularFile(const std::string& path);
// Whether the program may write the existing file path (a fault on
// FaultOp::Access makes it count as not writable); root is refused a file
// without any write bit, as DOS refused a read-only one.
bool MayWrite(const std::string& path);
// Creates dir and the directories above it that are missing, for this user
// only (mode 0700); those already there are left as they are. The errno of
// the first directory that could not be made, 0 when none failed.
int MakeDirs(const std::string& dir);

}  // namespace sys
