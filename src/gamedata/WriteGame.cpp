#include "gamedata/WriteGame.h"

#include <utility>
#include <vector>

#include "gamedata/FileRecord.h"
#include "gamedata/GameFile.h"
#include "gamedata/Journal.h"

namespace gamedata {

namespace {

int Patch(GameFile& file, const std::vector<TPatch>& ranges) {
  for (const TPatch& p : ranges)
    if (int e = file.WriteAt(p.Pos, p.Bytes.data(), p.Bytes.size())) return e;
  if (int e = file.Flush()) return e;
  std::vector<std::uint8_t> back;
  for (const TPatch& p : ranges) {
    back.resize(p.Bytes.size());
    if (int e = file.ReadFromFile(p.Pos, back.data(), back.size())) return e;
    if (back != p.Bytes) return sys::ioWriteError;
  }
  return sys::ioOK;
}

// After a failed patch: the file as it is now, when each of its bytes is
// the one before the save or the one the save was writing there.
bool ReadOwnPartialWrite(GameFile& file, const std::vector<std::uint8_t>& before,
                         const std::vector<std::uint8_t>& target, std::vector<std::uint8_t>* now) {
  now->assign(before.size(), 0);
  if (file.ReadFromFile(0, now->data(), now->size())) return false;
  for (std::size_t i = 0; i < now->size(); ++i)
    if ((*now)[i] != before[i] && (*now)[i] != target[i]) return false;
  return true;
}

// The journal a save writes: its ranges, and the contents it puts back:
// those of the file before the save, or those of a kept journal (Base).
struct SaveJournal {
  std::vector<TPatch> Ranges;
  std::vector<std::uint8_t> Base;  // only while the game keeps a journal
  std::uint64_t BaseDigest = 0;
  bool Kept = false;  // the journal the game keeps, extended
};

// What makes the file target: every range where current differs from it.
// While the game keeps a journal, also every range where the contents that
// journal puts back differ from it, written again though the file may hold
// them already (a write whose flush failed is not trusted to be on the
// disk); that journal is then extended to cover them all, still putting
// back what it was made from.
SaveJournal PlanSave(const std::string& path, const TSavedGame& game, const std::vector<std::uint8_t>& current,
                     std::uint64_t currentDigest, const std::vector<std::uint8_t>& target,
                     std::vector<TPatch>* ranges) {
  SaveJournal journal;
  TJournal kept;
  *ranges = DiffRanges(current, target);
  journal.Kept = game.JournalKept != KeptJournal::None && KeptJournalBase(path, current, &kept, &journal.Base);
  if (!journal.Kept) {
    journal.Ranges = *ranges;
    journal.BaseDigest = currentDigest;
    return journal;
  }
  journal.BaseDigest = kept.OldDigest;
  *ranges = CoveringRanges(*ranges, DiffRanges(journal.Base, target), target);
  journal.Ranges = CoveringRanges(kept.Ranges, *ranges, journal.Base);
  return journal;
}

}  // namespace

WriteResult WriteGame(const std::string& path, TSavedGame& game, const GameWideValues& values,
                      const WriteOptions& options) {
  GameFile file;
  if (file.Open(path)) return WriteResult::OpenFailed;
  std::vector<std::uint8_t> read;
  if (file.TakeSize()) {
    file.Close();
    return WriteResult::WriteFailed;
  }
  const TFileCheck* checked = options.Checked;
  if (checked != nullptr && !(file.Identity().SameFile(checked->Identity) && file.Size() == checked->Identity.Size &&
                              checked->Bytes.size() == file.Size())) {
    file.Close();
    return WriteResult::FileChanged;
  }
  if (checked == nullptr && file.ReadAll(&read)) {
    file.Close();
    return WriteResult::WriteFailed;
  }
  const std::vector<std::uint8_t>& current = checked != nullptr ? checked->Bytes : read;
  // The check took the digest of what it read already.
  const std::uint64_t currentDigest = checked != nullptr ? checked->Digest : ContentsDigest(read);
  std::vector<std::uint8_t> target = game.File.Bytes;
  if (!SameLayout(game, current) || !ApplyPatch(BuildPatch(game, values, file.Size()), target)) {
    file.Close();
    return WriteResult::FileChanged;
  }

  std::vector<TPatch> ranges;
  const SaveJournal plan = PlanSave(path, game, current, currentDigest, target, &ranges);
  const bool keptJournal = plan.Kept;
  const bool journal = options.Journal && !ranges.empty();
  const std::vector<std::uint8_t>& base = keptJournal ? plan.Base : current;
  if (journal && WriteJournal(path, plan.Ranges, base, plan.BaseDigest) != sys::ioOK) {
    file.Close();
    return WriteResult::JournalFailed;
  }
  const int e = ranges.empty() ? sys::ioOK : Patch(file, ranges);
  std::vector<std::uint8_t> now;
  const bool partial = e && ReadOwnPartialWrite(file, current, target, &now);
  const int closeError = file.Close();
  if (e || closeError) {
    // Patched and read back whole when only the close failed.
    if (partial || !e) RecordGameFile(game.File, file.Identity(), partial ? std::move(now) : target);
    // The journal just written holds the bytes before this save: it stays
    // until a save completes.
    if (journal && !keptJournal) game.JournalKept = KeptJournal::UntilSaved;
    return WriteResult::WriteFailed;
  }
  // Only now is the game on the disk as a whole; a journal that cannot be
  // removed is found at the next opening, where putting its bytes back is
  // offered, never done unasked. One left unanswered at the opening stays
  // as long as it still puts back what it was made from.
  const bool keepForOpening = game.JournalKept == KeptJournal::WholeOpening && (keptJournal || !journal);
  if (!keepForOpening && (journal || game.JournalKept == KeptJournal::UntilSaved)) RemoveJournal(path);
  if (!keepForOpening) game.JournalKept = KeptJournal::None;

  RecordWrittenValues(game, values);
  game.Baseline = target;
  game.BaselineWritten = true;
  RecordGameFile(game.File, file.Identity(), std::move(target));
  return WriteResult::Ok;
}

}  // namespace gamedata
