#include "platform/system/DirSearch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/system/ErrorMap.h"
#include "platform/system/FailureCause.h"
#include "platform/system/File.h"
#include "platform/system/Paths.h"
#include "platform/system/NameCase.h"
#include "platform/system/Paths.h"
#include "platform/system/Permissions.h"

namespace sys {

namespace {

constexpr std::uint8_t kSpecialBits = faHidden | faSysFile | faDirectory;

bool Match(std::string_view p, std::string_view n) {
  // "*" and a plain tail, as "*.SAV": the name ends in the tail.
  if (!p.empty() && p.front() == '*' && p.find_first_of("*?", 1) == std::string_view::npos) {
    const std::string_view tail = p.substr(1);
    return n.size() >= tail.size() && EqualsNoCase(n.substr(n.size() - tail.size()), tail);
  }
  // Greedy with one backtrack point: the last '*' seen.
  std::size_t pi = 0, ni = 0, starP = std::string_view::npos, starN = 0;
  while (ni < n.size()) {
    if (pi < p.size() && p[pi] == '*') {
      starP = pi++;
      starN = ni;
    } else if (pi < p.size() && (p[pi] == '?' || UpperAscii(p[pi]) == UpperAscii(n[ni]))) {
      ++pi;
      ++ni;
    } else if (starP != std::string_view::npos) {
      pi = starP + 1;
      ni = ++starN;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

std::uint8_t AttrOf(std::string_view name, const struct stat& st) {
  std::uint8_t attr = 0;
  if (S_ISDIR(st.st_mode)) attr |= faDirectory;
  else if (S_ISREG(st.st_mode)) attr |= faArchive;
  else attr |= faSysFile;
  if (!WritableByUser(st)) attr |= faReadOnly;
  if (!name.empty() && name.front() == '.' && name != "." && name != "..") attr |= faHidden;
  return attr;
}

DirEntry EntryOf(std::string_view name, std::uint8_t attr, const struct stat& st) {
  DirEntry e;
  e.name.assign(name);
  e.attr = attr;
  e.size = S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
  e.mtime = static_cast<std::int64_t>(st.st_mtime);
  return e;
}

// Reads the first n bytes of the file open in file; empty on any failure.
std::string ReadHead(File& file, std::size_t n) {
  std::string bytes(n, '\0');
  if (file.ReadExact(bytes.data(), n) != ioOK) bytes.clear();
  if (file.Close() != ioOK) bytes.clear();
  return bytes;
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (Match(pattern, name)) return true;
  return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
         name.find('.') == std::string_view::npos && Match(pattern.substr(0, pattern.size() - 2), name);
}

namespace {

// What one reading of a directory collects: the entries matching pattern
// with attrMask (FindFiles), and/or every directory but the hidden ones.
struct Query {
  std::string_view pattern;
  std::uint8_t attrMask = 0;
  bool files = false;
  bool allDirectories = false;
  std::size_t fileLimit = SIZE_MAX;  // the search ends at the first file past it
};

// 1 January 1980, 00:00: the date DOS gives an entry it knows nothing of.
constexpr std::int64_t kDosEpoch = 315532800;

// ".." of a directory but the root, with its status; where that cannot be
// taken (no search permission), with the DOS epoch for its date.
void AddParent(int fd, const std::string& path, std::vector<DirEntry>* out) {
  struct stat self {};
  struct stat parent {};
  if (::fstat(fd, &self) == 0 && ::fstatat(fd, "..", &parent, 0) == 0) {
    if (self.st_dev != parent.st_dev || self.st_ino != parent.st_ino) out->push_back(EntryOf("..", faDirectory, parent));
  } else if (!IsRoot(path)) {
    DirEntry up;
    up.name = "..";
    up.attr = faDirectory;
    up.mtime = kDosEpoch;
    out->push_back(std::move(up));
  }
}

bool MayBeDirectory(unsigned char type) { return type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN; }

int Search(const std::string& dir, const Query& q, std::vector<DirEntry>* out, const HeadRequest& head,
           bool* moreFiles = nullptr) {
  out->clear();
  if (moreFiles != nullptr) *moreFiles = false;  // also when the directory cannot be read
  const std::string path = dir.empty() ? std::string(".") : dir;
  DIR* d = ::opendir(path.c_str());
  if (d == nullptr) return Fail(errno == EACCES || errno == EPERM ? ioAccessDenied : ioPathNotFound, errno);
  const int fd = ::dirfd(d);
  if (q.allDirectories || (q.files && (q.attrMask & faDirectory) && WildcardMatch(q.pattern, "..")))
    AddParent(fd, path, out);
  struct stat st {};
  std::size_t files = 0;
  bool more = false;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name(e->d_name);
    if (name == "." || name == "..") continue;
    // Cheap refusals before the stat: most entries of a big listing end here.
    if (name.front() == '.' && !(q.attrMask & faHidden)) continue;
    const bool asDirectory = q.allDirectories && MayBeDirectory(e->d_type);
    const bool asFile = q.files && !(e->d_type == DT_DIR && !(q.attrMask & faDirectory)) && WildcardMatch(q.pattern, name);
    if (!asDirectory && !asFile) continue;
    const bool wantHead = asFile && head.size > 0 && head.wanted != nullptr && head.wanted(name);
    File file;
    // A plain file named so is opened at once, its status taken from the
    // open file; anything else (a link, an unknown type) is looked at first.
    const bool plain = wantHead && e->d_type == DT_REG;
    // Nothing past the limit is opened or read: a plain file is known to be
    // one before it is opened, any other entry once it has been looked at.
    if ((more = plain && files == q.fileLimit)) break;
    bool opened = plain && file.OpenAt(fd, e->d_name, OpenMode::ReadWrite, false, &st) == ioOK;
    if (!opened && ::fstatat(fd, e->d_name, &st, 0) != 0) continue;
    const std::uint8_t attr = AttrOf(name, st);
    const bool isDirectory = (attr & faDirectory) != 0;
    const bool found = (asDirectory && isDirectory) || (asFile && (attr & kSpecialBits & ~q.attrMask) == 0);
    if (!found) continue;
    if ((more = !isDirectory && files++ == q.fileLimit)) break;
    DirEntry entry = EntryOf(name, attr, st);
    if (wantHead && !plain && S_ISREG(st.st_mode))
      opened = file.OpenAt(fd, e->d_name, OpenMode::ReadWrite, true, nullptr) == ioOK;
    if (opened) entry.head = ReadHead(file, head.size);
    out->push_back(std::move(entry));
  }
  ::closedir(d);
  if (moreFiles != nullptr) *moreFiles = more;
  return ioOK;
}

}  // namespace

int FindFiles(const std::string& dir, std::string_view pattern, std::uint8_t attrMask, std::vector<DirEntry>* out,
              const HeadRequest& head) {
  return Search(dir, Query{pattern, attrMask, true, false}, out, head);
}

int FindDirectories(const std::string& dir, std::vector<DirEntry>* out) {
  return Search(dir, Query{{}, 0, false, true}, out, {});
}

int FindFilesAndDirectories(const std::string& dir, std::string_view pattern, std::uint8_t attrMask,
                            std::vector<DirEntry>* out, const HeadRequest& head, std::size_t fileLimit,
                            bool* moreFiles) {
  return Search(dir, Query{pattern, attrMask, true, true, fileLimit}, out, head, moreFiles);
}

int GetFileAttr(const std::string& path, std::uint8_t* attr) {
  *attr = 0;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int err = errno;
    return Fail(PathErrorNumber(err, path), err);
  }
  const PathParts parts = FSplit(path);
  *attr = AttrOf(parts.name + parts.ext, st);
  return ioOK;
}

}  // namespace sys
