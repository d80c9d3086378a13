#include "gamedata/Journal.h"

#include <algorithm>
#include <cstring>

#include "gamedata/FileRecord.h"
#include "platform/system/DirSearch.h"
#include "platform/system/HiddenName.h"
#include "platform/system/NewFile.h"

namespace gamedata {

namespace {

constexpr char kMagic[8] = {'V', 'A', 'R', 'N', 'O', 'K', 'J', '1'};
// A journal holds the few fields of one save; anything bigger is not ours.
constexpr std::uint64_t kMaxJournalSize = 1u << 20;
constexpr std::uint32_t kMaxRanges = 64;

void Put64(std::vector<std::uint8_t>& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Reads the little-endian fields of a journal, each checked to lie inside it.
class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& b) : b_(b) {}
  bool Get64(std::uint64_t* v) {
    if (b_.size() - p_ < 8) return false;
    *v = 0;
    for (int i = 0; i < 8; ++i) *v |= std::uint64_t{b_[p_ + static_cast<std::size_t>(i)]} << (8 * i);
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

bool Parse(const std::vector<std::uint8_t>& bytes, TJournal* journal) {
  if (bytes.size() < sizeof kMagic + 8 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
  // The digest at the end covers everything before it: a journal cut short
  // by a crash before its flush is recognised as incomplete.
  const std::size_t bodySize = bytes.size() - 8;
  std::uint64_t digest = 0;
  for (std::size_t i = 0; i < 8; ++i) digest |= std::uint64_t{bytes[bodySize + i]} << (8 * i);
  const std::vector<std::uint8_t> body(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bodySize));
  if (digest != ContentsDigest(body)) return false;

  Reader r(body);
  std::vector<std::uint8_t> magic;
  std::uint64_t count = 0;
  r.GetBytes(sizeof kMagic, &magic);
  if (!r.Get64(&journal->Size) || !r.Get64(&journal->OldDigest) || !r.Get64(&count) || count > kMaxRanges)
    return false;
  journal->Ranges.clear();
  for (std::uint64_t i = 0; i < count; ++i) {
    TPatch range;
    std::uint64_t n = 0;
    if (!r.Get64(&range.Pos) || !r.Get64(&n)) return false;
    const std::uint64_t size = journal->Size;
    if (range.Pos > size || n > size - range.Pos || !r.GetBytes(static_cast<std::size_t>(n), &range.Bytes))
      return false;
    journal->Ranges.push_back(std::move(range));
  }
  return r.Pos() == body.size();
}

// The whole file, unless it is larger than maxSize: then bytes stays empty
// and *tooLarge is set.
int ReadWhole(const std::string& path, std::uint64_t maxSize, std::vector<std::uint8_t>* bytes, bool* tooLarge) {
  bytes->clear();
  *tooLarge = false;
  sys::File file;
  if (int e = file.Open(path, sys::OpenMode::ReadOnly)) return e;
  std::uint64_t size = 0;
  if (int e = file.Size(&size)) return e;
  *tooLarge = size > maxSize;
  if (*tooLarge) return file.Close();
  bytes->assign(static_cast<std::size_t>(size), 0);
  if (int e = file.ReadExact(bytes->data(), bytes->size())) return e;
  return file.Close();
}

}  // namespace

std::string JournalPath(const std::string& gamePath) { return sys::HiddenNameBeside(gamePath, ".journal"); }

int WriteJournal(const std::string& gamePath, const std::vector<TPatch>& patch,
                 const std::vector<std::uint8_t>& current) {
  std::vector<std::uint8_t> out(kMagic, kMagic + sizeof kMagic);
  Put64(out, current.size());
  Put64(out, ContentsDigest(current));
  Put64(out, patch.size());
  for (const TPatch& p : patch) {
    if (p.Pos > current.size() || p.Bytes.size() > current.size() - p.Pos) return sys::ioWriteError;
    Put64(out, p.Pos);
    Put64(out, p.Bytes.size());
    const auto from = current.begin() + static_cast<std::ptrdiff_t>(p.Pos);
    out.insert(out.end(), from, from + static_cast<std::ptrdiff_t>(p.Bytes.size()));
  }
  Put64(out, ContentsDigest(out));

  // Private (0600), and renamed over whatever bears the name, a link
  // included, never written through it.
  const std::string path = JournalPath(gamePath);
  const sys::NewFileResult result = sys::WriteNewFile(path, out, sys::NewFileOptions{});
  // A journal whose entry may not be on the disk protects nothing, and one
  // left behind by a save made without it would offer to undo that save.
  if (result.Error && result.Placed) sys::RemoveFile(path);
  return result.Error;
}

JournalState FindJournal(const std::string& gamePath, TJournal* journal) {
  // Looked for without opening anything: most games have none.
  const std::string path = JournalPath(gamePath);
  std::uint8_t attr = 0;
  if (sys::GetFileAttr(path, &attr) != sys::ioOK) return JournalState::None;
  std::vector<std::uint8_t> bytes;
  bool tooLarge = false;
  // One that cannot be read now (nor its game) is left for a later opening.
  if (ReadWhole(path, kMaxJournalSize, &bytes, &tooLarge) != sys::ioOK) return JournalState::None;
  if (tooLarge || !Parse(bytes, journal)) return JournalState::Stale;
  std::vector<std::uint8_t> game;
  if (ReadWhole(gamePath, journal->Size, &game, &tooLarge) != sys::ioOK) return JournalState::None;
  // Another size, or the contents as they were: nothing of this to put back.
  if (tooLarge || game.size() != journal->Size || ContentsDigest(game) == journal->OldDigest)
    return JournalState::Stale;
  for (const TPatch& range : journal->Ranges)
    std::copy(range.Bytes.begin(), range.Bytes.end(), game.begin() + static_cast<std::ptrdiff_t>(range.Pos));
  return ContentsDigest(game) == journal->OldDigest ? JournalState::Pending : JournalState::Stale;
}

int RestoreJournal(const std::string& gamePath, const TJournal& journal) {
  sys::File game;
  if (int e = game.Open(gamePath, sys::OpenMode::ReadWrite)) return e;
  std::uint64_t size = 0;
  int e = game.Size(&size);
  if (!e && size != journal.Size) e = sys::ioWriteError;
  for (const TPatch& range : journal.Ranges) {
    if (!e) e = game.Seek(range.Pos);
    if (!e) e = game.Write(range.Bytes.data(), range.Bytes.size());
  }
  if (!e) e = game.Flush();
  const int closeError = game.Close();
  if (!e) e = closeError;
  if (!e) e = RemoveJournal(gamePath);
  return e;
}

int RemoveJournal(const std::string& gamePath) {
  const std::string path = JournalPath(gamePath);
  if (int e = sys::RemoveFile(path)) return e;
  return sys::FlushDirOf(path);
}

}  // namespace gamedata
