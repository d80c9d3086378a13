#include "platform/system/DirSearch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/system/ErrorMap.h"
#include "platform/system/FailureCause.h"
#include "platform/system/File.h"
#include "platform/system/NameCase.h"
#include "platform/system/Paths.h"
#include "platform/system/Permissions.h"

namespace sys {

namespace {

constexpr std::uint8_t kSpecialBits = faHidden | faSysFile | faDirectory;

bool Match(std::string_view p, std::string_view n) {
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

// A pattern looked at once, so that a search does not look at it again for
// every name: "*" and a plain tail, as "*.SAV", is a comparison of the
// name's end with the tail upper-cased.
class Pattern {
 public:
  explicit Pattern(std::string_view p)
      : pattern_(p),
        tailOnly_(!p.empty() && p.front() == '*' && p.find_first_of("*?", 1) == std::string_view::npos),
        dotStar_(p.size() >= 2 && p.substr(p.size() - 2) == ".*") {
    if (tailOnly_) upperTail_ = ToUpperAscii(p.substr(1));
  }

  bool Matches(std::string_view name) const {
    if (tailOnly_) {
      if (name.size() < upperTail_.size()) return false;
      const char* end = name.data() + (name.size() - upperTail_.size());
      for (std::size_t i = 0; i < upperTail_.size(); ++i)
        if (UpperAscii(end[i]) != upperTail_[i]) return false;
      return true;
    }
    if (Match(pattern_, name)) return true;
    return dotStar_ && name.find('.') == std::string_view::npos &&
           Match(pattern_.substr(0, pattern_.size() - 2), name);
  }

 private:
  std::string_view pattern_;
  bool tailOnly_;
  bool dotStar_;
  std::string upperTail_;
};

std::uint8_t AttrOf(std::string_view name, const struct stat& st) {
  std::uint8_t attr = 0;
  if (S_ISDIR(st.st_mode)) attr |= faDirectory;
  else if (S_ISREG(st.st_mode)) attr |= faArchive;
  else attr |= faSysFile;
  if (!WritableByUser(st)) attr |= faReadOnly;
  if (!name.empty() && name.front() == '.' && name != "." && !IsParentEntry(name)) attr |= faHidden;
  return attr;
}

FoundEntry EntryOf(std::string_view name, std::uint8_t attr, const struct stat& st) {
  return FoundEntry{name, attr, S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0,
                    static_cast<std::int64_t>(st.st_mtime), {}};
}

// Fills bytes from the file open in file and closes it: false on any failure.
bool ReadHead(File& file, std::string& bytes) {
  const bool read = file.ReadExact(bytes.data(), bytes.size()) == ioOK;
  return file.Close() == ioOK && read;
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) { return Pattern(pattern).Matches(name); }

namespace {

using Sink = std::function<void(const FoundEntry&)>;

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
void AddParent(int fd, const std::string& path, const Sink& found) {
  struct stat self {};
  struct stat parent {};
  if (::fstat(fd, &self) == 0 && ::fstatat(fd, "..", &parent, 0) == 0) {
    if (self.st_dev != parent.st_dev || self.st_ino != parent.st_ino) found(EntryOf(kParentEntry, faDirectory, parent));
  } else if (!IsRoot(path)) {
    found(FoundEntry{kParentEntry, faDirectory, 0, kDosEpoch, {}});
  }
}

bool MayBeDirectory(unsigned char type) { return type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN; }

int Search(const std::string& dir, const Query& q, const Sink& found, const HeadRequest& head = {},
           bool* moreFiles = nullptr) {
  if (moreFiles != nullptr) *moreFiles = false;  // also when the directory cannot be read
  const std::string path = dir.empty() ? std::string(".") : dir;
  DIR* d = ::opendir(path.c_str());
  if (d == nullptr) return Fail(errno == EACCES || errno == EPERM ? ioAccessDenied : ioPathNotFound, errno);
  const int fd = ::dirfd(d);
  const Pattern pattern(q.pattern);
  if (q.allDirectories || (q.files && (q.attrMask & faDirectory) && pattern.Matches(kParentEntry)))
    AddParent(fd, path, found);
  // One buffer for every file's first bytes.
  std::string bytes(head.wanted != nullptr ? head.size : 0, '\0');
  struct stat st {};
  std::size_t files = 0;
  bool more = false;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name(e->d_name);
    if (name == "." || IsParentEntry(name)) continue;
    // Cheap refusals before the stat: most entries of a big listing end here.
    if (name.front() == '.' && !(q.attrMask & faHidden)) continue;
    const bool asDirectory = q.allDirectories && MayBeDirectory(e->d_type);
    const bool asFile = q.files && !(e->d_type == DT_DIR && !(q.attrMask & faDirectory)) && pattern.Matches(name);
    if (!asDirectory && !asFile) continue;
    const bool wantHead = asFile && !bytes.empty() && head.wanted(name);
    File file;
    // A plain file named so is opened at once, its status taken from the
    // open file; anything else (a link, an unknown type) is looked at first.
    const bool plain = wantHead && e->d_type == DT_REG;
    // Nothing past the limit is opened or read: a plain file is known to be
    // one before it is opened, any other entry once it has been looked at.
    if ((more = plain && files == q.fileLimit)) break;
    bool opened = plain && file.OpenAt(fd, name, OpenMode::ReadWrite, false, &st) == ioOK;
    if (!opened && ::fstatat(fd, e->d_name, &st, 0) != 0) continue;
    const std::uint8_t attr = AttrOf(name, st);
    const bool isDirectory = (attr & faDirectory) != 0;
    if (!((asDirectory && isDirectory) || (asFile && (attr & kSpecialBits & ~q.attrMask) == 0))) continue;
    if ((more = !isDirectory && files++ == q.fileLimit)) break;
    FoundEntry entry = EntryOf(name, attr, st);
    if (wantHead && !plain && S_ISREG(st.st_mode))
      opened = file.OpenAt(fd, name, OpenMode::ReadWrite, true, nullptr) == ioOK;
    if (opened && ReadHead(file, bytes)) entry.head = bytes;
    found(entry);
  }
  ::closedir(d);
  if (moreFiles != nullptr) *moreFiles = more;
  return ioOK;
}

// A sink that keeps each entry in *out.
Sink Into(std::vector<DirEntry>* out) {
  out->clear();
  return [out](const FoundEntry& e) { out->push_back(DirEntry{std::string(e.name), e.attr, e.size, e.mtime}); };
}

}  // namespace

int FindFiles(const std::string& dir, std::string_view pattern, std::uint8_t attrMask, std::vector<DirEntry>* out) {
  return Search(dir, Query{pattern, attrMask, true, false}, Into(out));
}

int FindDirectories(const std::string& dir, std::vector<DirEntry>* out) {
  return Search(dir, Query{{}, 0, false, true}, Into(out));
}

int FindFilesAndDirectories(const std::string& dir, std::string_view pattern, std::uint8_t attrMask,
                            const std::function<void(const FoundEntry&)>& found, const HeadRequest& head,
                            std::size_t fileLimit, bool* moreFiles) {
  return Search(dir, Query{pattern, attrMask, true, true, fileLimit}, found, head, moreFiles);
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
