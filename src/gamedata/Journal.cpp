#include "gamedata/Journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "gamedata/FileSnapshot.h"
#include "gamedata/GameFile.h"
#include "gamedata/LittleEndian.h"
#include "gamedata/ReadGame.h"
#include "platform/system/DirSearch.h"
#include "platform/system/FailureCause.h"
#include "platform/system/FileIdentity.h"
#include "platform/system/HiddenName.h"
#include "platform/system/NewFile.h"

namespace gamedata {

namespace {

constexpr char kMagic[8] = {'V', 'A', 'R', 'N', 'O', 'K', 'J', '1'};
// A journal holds at most the bytes of a game the loader holds, in at most
// kMaxWriteRanges ranges; anything bigger is not ours.
constexpr std::uint64_t kMaxJournalSize = kMaxHeldFileSize + 64 + 16 * kMaxWriteRanges;

void Put64(std::vector<std::uint8_t>& out, std::uint64_t v) {
  out.resize(out.size() + 8);
  WriteLE(out.data() + out.size() - 8, v);
}

// Reads the little-endian fields of a journal, each checked to lie inside it.
class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& b) : b_(b) {}
  bool Get64(std::uint64_t* v) {
    if (b_.size() - p_ < 8) return false;
    *v = ReadLE<std::uint64_t>(b_.data() + p_);
    p_ += 8;
    return true;
  }
  bool GetBytes(std::size_t n, std::vector<std::uint8_t>* out) {
    if (b_.size() - p_ < n) return false;
    out->assign(b_.begin() + static_cast<std::ptrdiff_t>(p_), b_.begin() + static_cast<std::ptrdiff_t>(p_ + n));
    p_ += n;
    return true;
  }
  std::size_t Pos() const { return p_; }

 private:
  const std::vector<std::uint8_t>& b_;
  std::size_t p_ = 0;
};

// True when bytes begin with this program's journal header: only such a
// file is ever removed or replaced as a journal.
bool HasHeader(const std::uint8_t* bytes, std::size_t size) {
  return size >= sizeof kMagic && std::memcmp(bytes, kMagic, sizeof kMagic) == 0;
}

bool Parse(const std::vector<std::uint8_t>& bytes, TJournal* journal) {
  if (bytes.size() < sizeof kMagic + 8) return false;
  // The digest at the end covers everything before it: a journal cut short
  // by a crash before its flush is recognised as incomplete.
  const std::size_t bodySize = bytes.size() - 8;
  const auto digest = ReadLE<std::uint64_t>(bytes.data() + bodySize);
  const std::vector<std::uint8_t> body(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bodySize));
  if (digest != ContentsDigest(body)) return false;

  Reader r(body);
  std::vector<std::uint8_t> magic;
  std::uint64_t count = 0;
  r.GetBytes(sizeof kMagic, &magic);
  if (!r.Get64(&journal->Size) || !r.Get64(&journal->OldDigest) || !r.Get64(&count) || count > kMaxWriteRanges)
    return false;
  journal->Ranges.clear();
  for (std::uint64_t i = 0; i < count; ++i) {
    TPatch range;
    std::uint64_t n = 0;
    if (!r.Get64(&range.Pos) || !r.Get64(&n)) return false;
    // Every range lies inside the game it was made for: the bytes are put
    // back into a buffer of that size.
    const std::uint64_t size = journal->Size;
    if (range.Pos > size || n > size - range.Pos || !r.GetBytes(static_cast<std::size_t>(n), &range.Bytes))
      return false;
    journal->Ranges.push_back(std::move(range));
  }
  return r.Pos() == body.size();
}

JournalState Refuse(TJournal* journal, JournalRefusal why) {
  journal->Refusal = why;
  return JournalState::Refused;
}

// The journal's own file, opened without following a link and read whole:
// Pending here means complete and parsed; *owner receives its owner.
JournalState ReadJournalFile(const std::string& path, TJournal* journal, uid_t* owner) {
  *journal = TJournal{};
  // Looked for without opening anything: most games have none.
  std::uint8_t attr = 0;
  if (sys::GetFileAttr(path, &attr) != sys::ioOK && !sys::IsSymbolicLink(path)) return JournalState::None;
  sys::File file;
  struct stat st {};
  if (file.OpenAt(AT_FDCWD, path, sys::OpenMode::ReadOnly, false, &st) != sys::ioOK)
    return sys::IsSymbolicLink(path) ? Refuse(journal, JournalRefusal::IsLink) : JournalState::None;
  // Not a file this program writes (a device, say): left alone, unread.
  if (!S_ISREG(st.st_mode)) return JournalState::None;
  if (st.st_uid != ::geteuid()) return Refuse(journal, JournalRefusal::OtherOwner);
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return Refuse(journal, JournalRefusal::OthersMayWrite);
  *owner = st.st_uid;
  if (static_cast<std::uint64_t>(st.st_size) > kMaxJournalSize) return Refuse(journal, JournalRefusal::NotAJournal);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  // One that cannot be read now is left for a later opening.
  if (file.ReadAt(0, bytes.data(), bytes.size()) != sys::ioOK || file.Close() != sys::ioOK) return JournalState::None;
  if (!HasHeader(bytes.data(), bytes.size())) return Refuse(journal, JournalRefusal::NotAJournal);
  return Parse(bytes, journal) ? JournalState::Pending : JournalState::Stale;
}

// bytes with the journal's old bytes put back; true when that gives the
// contents the journal was made from.
bool PutBack(const TJournal& journal, std::vector<std::uint8_t>* bytes) {
  if (bytes->size() != journal.Size) return false;
  for (const TPatch& range : journal.Ranges)
    std::copy(range.Bytes.begin(), range.Bytes.end(), bytes->begin() + static_cast<std::ptrdiff_t>(range.Pos));
  return ContentsDigest(*bytes) == journal.OldDigest;
}

sys::FileIdentity IdentityOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size)};
}

// The game, opened without following a link, read whole when it has size
// bytes (at most what the loader holds); *st receives its status.
int ReadGameNoLink(sys::File& file, const std::string& path, sys::OpenMode mode, std::uint64_t size,
                   std::vector<std::uint8_t>* bytes, struct stat* st) {
  bytes->clear();
  if (int e = file.OpenAt(AT_FDCWD, path, mode, false, st)) return e;
  if (!S_ISREG(st->st_mode) || static_cast<std::uint64_t>(st->st_size) != size || size > kMaxHeldFileSize)
    return sys::ioOK;
  bytes->resize(static_cast<std::size_t>(size));
  return file.ReadAt(0, bytes->data(), bytes->size());
}

// What a save may do with the entry by the journal's name: take a free
// name only while it stays free; replace a link (never written through) or
// this program's own journal; leave anything else alone.
enum class JournalName { Free, Replaceable, NotOurs };

JournalName LookAtJournalName(const std::string& path) {
  std::uint8_t attr = 0;
  if (sys::IsSymbolicLink(path)) return JournalName::Replaceable;
  if (sys::GetFileAttr(path, &attr) != sys::ioOK) return JournalName::Free;
  sys::File file;
  struct stat st {};
  if (file.OpenAt(AT_FDCWD, path, sys::OpenMode::ReadOnly, false, &st) != sys::ioOK || !S_ISREG(st.st_mode) ||
      static_cast<std::uint64_t>(st.st_size) > kMaxJournalSize)
    return JournalName::NotOurs;
  std::uint8_t header[sizeof kMagic];
  if (static_cast<std::size_t>(st.st_size) < sizeof header || file.ReadAt(0, header, sizeof header) != sys::ioOK)
    return JournalName::NotOurs;
  return HasHeader(header, sizeof header) ? JournalName::Replaceable : JournalName::NotOurs;
}

// Looking is no failure of the save: the cause recorded before stays the
// last one, so a later failure is not told by a name that was only free.
JournalName ExamineJournalName(const std::string& path) {
  const int cause = sys::LastCause();
  const JournalName name = LookAtJournalName(path);
  sys::Fail(sys::ioOK, cause);
  return name;
}

}  // namespace

std::string JournalPath(const std::string& gamePath) { return sys::HiddenNameBeside(gamePath, ".journal"); }

int WriteJournal(const std::string& gamePath, const std::vector<TPatch>& ranges,
                 const std::vector<std::uint8_t>& base, std::uint64_t baseDigest) {
  std::vector<std::uint8_t> out(kMagic, kMagic + sizeof kMagic);
  Put64(out, base.size());
  Put64(out, baseDigest);
  Put64(out, ranges.size());
  if (ranges.size() > kMaxWriteRanges) return sys::ioWriteError;
  for (const TPatch& p : ranges) {
    if (p.Pos > base.size() || p.Bytes.size() > base.size() - p.Pos) return sys::ioWriteError;
    Put64(out, p.Pos);
    Put64(out, p.Bytes.size());
    const auto from = base.begin() + static_cast<std::ptrdiff_t>(p.Pos);
    out.insert(out.end(), from, from + static_cast<std::ptrdiff_t>(p.Bytes.size()));
  }
  Put64(out, ContentsDigest(out));

  // Private (0600), and renamed over a link or an older journal, never
  // written through a link; a free name must still be free when it is taken.
  const std::string path = JournalPath(gamePath);
  const JournalName name = ExamineJournalName(path);
  if (name == JournalName::NotOurs) return sys::ioFileExists;
  sys::NewFileOptions options;
  options.Replace = name == JournalName::Replaceable;
  const sys::NewFileResult result = sys::WriteNewFile(path, out, options);
  // A journal whose entry may not be on the disk protects nothing, and one
  // left behind by a save made without it would offer to undo that save.
  if (result.Error && result.Placed) sys::RemoveFile(path);
  return result.Error;
}

JournalState FindJournal(const std::string& gamePath, TJournal* journal) {
  uid_t owner = 0;
  const JournalState state = ReadJournalFile(JournalPath(gamePath), journal, &owner);
  if (state != JournalState::Pending) return state;

  sys::File file;
  struct stat st {};
  std::vector<std::uint8_t> game;
  if (ReadGameNoLink(file, gamePath, sys::OpenMode::ReadOnly, journal->Size, &game, &st) != sys::ioOK) {
    // Nor is a game that cannot be read now given up.
    return sys::IsSymbolicLink(gamePath) ? Refuse(journal, JournalRefusal::GameIsLink) : JournalState::None;
  }
  if (file.Close() != sys::ioOK) return JournalState::None;
  if (st.st_uid != owner) return Refuse(journal, JournalRefusal::OtherOwner);
  // Another size, or the contents as they were: nothing of this to put back.
  if (game.size() != journal->Size || ContentsDigest(game) == journal->OldDigest) return JournalState::Stale;
  journal->Game = IdentityOf(st);
  journal->GameDigest = ContentsDigest(game);
  if (!PutBack(*journal, &game)) return JournalState::Stale;
  if (CheckGameBytes(game) != LoadStatus::Ok) return Refuse(journal, JournalRefusal::NotAGame);
  return JournalState::Pending;
}

bool KeptJournalBase(const std::string& gamePath, const std::vector<std::uint8_t>& current, TJournal* journal,
                     std::vector<std::uint8_t>* base) {
  uid_t owner = 0;
  if (ReadJournalFile(JournalPath(gamePath), journal, &owner) != JournalState::Pending) return false;
  *base = current;
  return PutBack(*journal, base);
}

RestoreResult RestoreJournal(const std::string& gamePath, const TJournal& journal) {
  sys::File file;
  struct stat st {};
  std::vector<std::uint8_t> game;
  if (ReadGameNoLink(file, gamePath, sys::OpenMode::ReadWrite, journal.Size, &game, &st) != sys::ioOK)
    return sys::IsSymbolicLink(gamePath) ? RestoreResult::GameChanged : RestoreResult::Failed;
  // Saved again, or replaced, while the question was open: the journal's
  // ranges would mix its old bytes into newer contents.
  if (!IdentityOf(st).SameFile(journal.Game) || game.size() != journal.Size ||
      ContentsDigest(game) != journal.GameDigest)
    return RestoreResult::GameChanged;
  int e = sys::ioOK;
  for (const TPatch& range : journal.Ranges)
    if (!e) e = file.WriteAt(range.Pos, range.Bytes.data(), range.Bytes.size());
  if (!e) e = file.FlushData();  // in place: the size stays
  const int closeError = file.Close();
  if (!e) e = closeError;
  if (!e) e = RemoveJournal(gamePath);
  return e ? RestoreResult::Failed : RestoreResult::Restored;
}

int RemoveJournal(const std::string& gamePath) {
  const std::string path = JournalPath(gamePath);
  if (int e = sys::RemoveFile(path)) return e;
  return sys::FlushDirOf(path);
}

}  // namespace gamedata
