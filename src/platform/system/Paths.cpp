/*
 * Turns paths into full names, splits them, and finds the program's, the user's and the
 * configuration directories. ExpandPath is the centre: Absolute puts the current directory before
 * a relative path, Components resolves the dots, and MatchOnDisk gives each part its spelling on
 * disk. ChangeDir and ConfigFileBeside go through it, while ProgramDir uses only the textual steps
 * and so keeps the spelling it finds. A relative path is resolved against the current directory at
 * the time of the call.
 */
#include "platform/system/Paths.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/system/FailureCause.h"
#include "platform/system/Fault.h"
#include "platform/system/File.h"
#include "platform/system/NameCase.h"
#include "platform/system/Permissions.h"
#include "platform/system/SearchPath.h"

namespace sys {

namespace {

// '.' and '..' resolved by the text of an absolute path alone.
std::vector<std::string_view> Components(std::string_view abs) {
  // The parts are views into abs, so the caller's string must outlive them and stay unchanged.
  std::vector<std::string_view> parts;
  std::size_t i = 0;
  while (i < abs.size()) {
    std::size_t j = abs.find('/', i);
    if (j == std::string_view::npos) j = abs.size();
    const std::string_view part = abs.substr(i, j - i);
    if (part == "..") {
      // At the root ".." has nothing to remove and is dropped: "/../a" gives just "a".
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    i = j + 1;
  }
  return parts;
}

// False when path is relative and the current directory cannot be named
// (it was removed): nothing may then be resolved against "/" instead.
bool Absolute(std::string_view path, std::string* abs) {
  if (!path.empty() && path.front() == '/') {
    abs->assign(path);
    return true;
  }
  std::string cwd;
  if (GetCurrentDir(&cwd) != ioOK) return false;
  *abs = WithSeparator(cwd) + std::string(path);
  return true;
}

// Looks for name in dir (which ends with '/') without regard to case; on
// success *spelling holds the name as it is on disk.
bool MatchOnDisk(const std::string& dir, std::string_view name, std::string* spelling) {
  struct stat st {};
  // The exact name wins without reading the directory. lstat lets a link that leads nowhere count
  // as an existing name.
  if (::lstat((dir + std::string(name)).c_str(), &st) == 0) {
    spelling->assign(name);
    return true;
  }
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return false;
  bool found = false;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view candidate(e->d_name);
    // readdir promises no order, so the smallest match is kept to make the choice repeatable: of
    // "Game" and "GAME", "GAME" wins.
    if (EqualsNoCase(candidate, name) && (!found || candidate < *spelling)) {
      spelling->assign(candidate);
      found = true;
    }
  }
  ::closedir(d);
  return found;
}

int DirError(int err) { return err == EACCES || err == EPERM ? ioAccessDenied : ioPathNotFound; }

std::string DirOf(const std::string& abs) {
  std::string dir = "/";
  const std::vector<std::string_view> parts = Components(abs);
  // The last component is left out: "/usr/bin/x" gives "/usr/bin/", and "/x" gives "/".
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    dir.append(parts[i]);
    dir.push_back('/');
  }
  return dir;
}

// True when path exists and belongs to another user than the one running.
bool OwnedByOther(const char* path) {
  struct stat st {};
  // A path that cannot be examined counts as not another's, so a directory still to be created is
  // accepted from the environment.
  return ::stat(path, &st) == 0 && st.st_uid != ::geteuid();
}

// An environment variable that names an absolute directory of this user.
const char* OwnDirFromEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' && !OwnedByOther(value) ? value : nullptr;
}

}  // namespace

PathError ExpandPath(std::string_view path, std::string* full) {
  // Cleared before path is read, so path must not be a view of this same string. Every refusal
  // leaves it empty, which FExpand and ConfigFileBeside rely on.
  full->clear();
  std::string abs;
  if (!Absolute(path, &abs)) return PathError::NoCurrentDir;
  std::string out = "/";
  bool onDisk = true;
  std::string spelling;
  for (const std::string_view part : Components(abs)) {
    if (out.size() > 1) out.push_back('/');
    if (onDisk && MatchOnDisk(out, part, &spelling)) {
      out += spelling;
    } else {
      // Nothing can exist below a missing component, so the disk is not asked again. With only
      // "/home" there, "/HOME/new/a" becomes "/home/NEW/A".
      onDisk = false;
      out += ToUpperAscii(part);
    }
    if (out.size() > kMaxPath) return PathError::TooLong;
  }
  // Components drops a trailing separator, so it is put back here; the root already ends with one.
  // The added character can pass the limit, hence the second length check.
  if (EndsWithSeparator(path) && !IsRoot(out)) out.push_back('/');
  if (out.size() > kMaxPath) return PathError::TooLong;
  *full = std::move(out);
  return PathError::None;
}

std::string FExpand(std::string_view path) {
  std::string full;
  ExpandPath(path, &full);
  return full;
}

PathParts FSplit(std::string_view path) {
  PathParts parts;
  const std::size_t slash = path.find_last_of('/');
  const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  parts.dir.assign(path.substr(0, start));
  const std::string_view file = path.substr(start);
  const std::size_t dot = file.find_last_of('.');
  // The extension needs a character other than a dot before the last dot. In ".profile" the first
  // such character is at 1 and the last dot at 0, so there is none; in "A.TXT" they are at 0 and
  // 1, giving "A" and ".TXT".
  if (dot == std::string_view::npos || file.find_first_not_of('.') >= dot) {
    parts.name.assign(file);
  } else {
    parts.name.assign(file.substr(0, dot));
    parts.ext.assign(file.substr(dot));
  }
  return parts;
}

std::string ContainingDir(std::string_view path) {
  std::string dir = FSplit(path).dir;
  if (dir.empty()) return ".";
  // Takes off the final slash, but a lone "/" must stay or the root would become an empty name.
  if (dir.size() > 1) dir.pop_back();
  return dir;
}

int GetCurrentDir(std::string* dir) {
  std::vector<char> buf(256);
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    // ERANGE only means that the buffer is too small, so it doubles and tries again; any other
    // error is final.
    if (errno != ERANGE) {
      dir->clear();
      return Fail(DirError(errno), errno);
    }
    buf.resize(buf.size() * 2);
  }
  dir->assign(buf.data());
  return ioOK;
}

int ChangeDir(std::string_view path) {
  std::string full;
  // Expanded, an empty path would be the current directory itself, and the change would seem to
  // succeed.
  if (path.empty()) return Fail(ioPathNotFound, ENOENT);
  switch (ExpandPath(path, &full)) {
    case PathError::None: break;
    case PathError::TooLong: return Fail(ioPathNotFound, ENAMETOOLONG);
    case PathError::NoCurrentDir: return Fail(ioPathNotFound, ENOENT);
  }
  return ::chdir(full.c_str()) == 0 ? ioOK : Fail(DirError(errno), errno);
}

bool IsRoot(std::string_view dir) { return !dir.empty() && dir.find_first_not_of('/') == std::string_view::npos; }

std::string_view RootPrefix(std::string_view path) {
  return !path.empty() && path.front() == kDirSeparator ? std::string_view("/") : std::string_view();
}

bool EndsWithSeparator(std::string_view path) { return !path.empty() && path.back() == kDirSeparator; }

std::string WithSeparator(std::string_view dir) {
  std::string s(dir);
  if (!EndsWithSeparator(s)) s.push_back(kDirSeparator);
  return s;
}

std::string WithoutSeparator(std::string_view dir) {
  // One separator goes, not all: "a//" gives "a/". A path of slashes alone comes back whole.
  if (IsRoot(dir) || !EndsWithSeparator(dir)) return std::string(dir);
  return std::string(dir.substr(0, dir.size() - 1));
}

bool HasInvalidNameChar(std::string_view path) {
  return FSplit(path).name.find_first_of(" ;,=+<>|\"[]") != std::string::npos;
}

std::string ProgramDir(std::string_view argv0) {
  std::string abs;
  if (argv0.find('/') != std::string_view::npos && Absolute(argv0, &abs)) return DirOf(abs);
  const char* pathEnv = std::getenv("PATH");
  // $PATH is searched only for a bare name; an argv0 with a slash that could not be made absolute
  // goes on to the running executable's link.
  const std::string found =
      argv0.find('/') == std::string_view::npos ? FindExecutable(argv0, pathEnv != nullptr ? pathEnv : "") : "";
  if (!found.empty() && Absolute(found, &abs)) return DirOf(abs);
  std::vector<char> buf(4096);
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  // readlink adds no closing zero, so the length n alone marks the end of the text.
  if (n <= 0) return "/";
  return DirOf(std::string(buf.data(), static_cast<std::size_t>(n)));
}

std::string HomeDir() {
  if (const char* home = OwnDirFromEnv("HOME")) return home;
  // The password entry is chosen by the effective user, the same one OwnedByOther compares with.
  if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  return "/";
}

std::string ExpandHome(std::string_view typed) {
  if (typed != "~" && !typed.starts_with("~/")) return std::string(typed);
  std::string home = HomeDir();
  if (typed == "~") return home;
  if (EndsWithSeparator(home)) home.pop_back();  // "/" gives "/x" for "~/x", not "//x"
  return home + std::string(typed.substr(1));
}

std::string ConfigFileBeside(std::string_view programDir) {
  std::string path;
  ExpandPath(WithSeparator(programDir) + "VARNOK.CFG", &path);
  return path;
}

std::string UserConfigFile() {
  const char* xdg = OwnDirFromEnv("XDG_CONFIG_HOME");
  const std::string base = xdg != nullptr ? std::string(xdg) : WithSeparator(HomeDir()) + ".config";
  return WithSeparator(base) + "varnok/VARNOK.CFG";
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool MayWrite(const std::string& path) {
  struct stat st {};
  // The fault check comes first, so an injected fault answers before the disk is asked. access
  // alone would let root write a file without write bits, so the mode is tested as well.
  return CheckFault(FaultOp::Access) == 0 && ::stat(path.c_str(), &st) == 0 && WritableByUser(st) &&
         ::access(path.c_str(), W_OK) == 0;
}

int MakeDirs(const std::string& dir) {
  int failure = 0;
  for (std::size_t i = 1; i <= dir.size(); ++i) {
    // Stops at each slash and at the end: "/a/b" makes "/a" at 2, then "/a/b" at 4. Starting at 1
    // skips the empty name before a leading slash.
    if (i != dir.size() && dir[i] != '/') continue;
    // A failure does not stop the loop, and later ones do not replace the first errno, which is
    // usually the cause of the rest.
    if (::mkdir(dir.substr(0, i).c_str(), 0700) != 0 && errno != EEXIST && failure == 0) failure = errno;
  }
  return failure;
}

}  // namespace sys
