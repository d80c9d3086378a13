#include "gamedata/WriteGame.h"

#include <utility>
#include <vector>

#include "gamedata/FileSnapshot.h"
#include "gamedata/GameFile.h"
#include "gamedata/Journal.h"
#include "gamedata/SavePlan.h"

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

// The file opened for the write, and its contents as they are before it:
// those the check read (its digest taken already), or read now.
struct OpenedGame {
  GameFile File;
  std::vector<std::uint8_t> Read;
  const std::vector<std::uint8_t>* Current = nullptr;
  std::uint64_t Digest = 0;
};

WriteResult OpenForWrite(const std::string& path, const TFileCheck* checked, OpenedGame* game) {
  GameFile& file = game->File;
  if (file.Open(path)) return WriteResult::OpenFailed;
  if (file.TakeSize()) {
    file.Close();
    return WriteResult::WriteFailed;
  }
  if (checked != nullptr) {
    if (!(file.Identity().SameFile(checked->Identity) && file.Size() == checked->Identity.Size &&
          checked->Bytes.size() == file.Size())) {
      file.Close();
      return WriteResult::FileChanged;
    }
    game->Current = &checked->Bytes;
    game->Digest = checked->Digest;
    return WriteResult::Ok;
  }
  if (file.ReadAll(&game->Read)) {
    file.Close();
    return WriteResult::WriteFailed;
  }
  game->Current = &game->Read;
  game->Digest = ContentsDigest(game->Read);
  return WriteResult::Ok;
}

// After a failed patch: the journal just written holds the bytes before
// this save; it stays until a save completes.
void KeepJournalAfterFailure(TSavedGame& game, const SavePlan& plan) {
  if (plan.Journal && !plan.Kept) game.JournalKept = KeptJournal::UntilSaved;
}

// Once the game is on the disk as a whole: the journal goes. One that
// cannot be removed is found at the next opening, where putting its bytes
// back is offered, never done unasked. One left unanswered at the opening
// stays as long as it still puts back what it was made from.
void FinishJournal(const std::string& path, TSavedGame& game, const SavePlan& plan) {
  const bool keepForOpening = game.JournalKept == KeptJournal::WholeOpening && (plan.Kept || !plan.Journal);
  if (keepForOpening) return;
  if (plan.Journal || game.JournalKept == KeptJournal::UntilSaved) RemoveJournal(path);
  game.JournalKept = KeptJournal::None;
}

}  // namespace

WriteResult WriteGame(const std::string& path, TSavedGame& game, const GameWideValues& values,
                      const WriteOptions& options) {
  OpenedGame opened;
  if (const WriteResult r = OpenForWrite(path, options.Checked, &opened); r != WriteResult::Ok) return r;
  GameFile& file = opened.File;
  const std::vector<std::uint8_t>& current = *opened.Current;
  std::vector<std::uint8_t> target = game.File.Bytes;
  if (!SameLayout(game, current) || !ApplyPatch(BuildPatch(game, values, file.Size()), target)) {
    file.Close();
    return WriteResult::FileChanged;
  }
  const SavePlan plan = PlanSave(path, game, current, opened.Digest, target, options.Journal);

  if (plan.Journal) {
    const int e = WriteJournal(path, plan.JournalRanges, plan.Kept ? plan.KeptBase : current, plan.BaseDigest);
    if (e != sys::ioOK) {
      file.Close();
      return e == sys::ioFileExists ? WriteResult::JournalBlocked : WriteResult::JournalFailed;
    }
  }
  const int e = plan.Ranges.empty() ? sys::ioOK : Patch(file, plan.Ranges);
  std::vector<std::uint8_t> now;
  const bool partial = e && ReadOwnPartialWrite(file, current, target, &now);
  const int closeError = file.Close();
  if (e || closeError) {
    // Patched and read back whole when only the close failed.
    if (partial || !e) RecordGameFile(game.File, file.Identity(), partial ? std::move(now) : std::move(target));
    KeepJournalAfterFailure(game, plan);
    return WriteResult::WriteFailed;
  }
  FinishJournal(path, game, plan);
  RecordWrittenValues(game, values);
  game.Baseline = target;
  game.BaselineWritten = true;
  RecordGameFile(game.File, file.Identity(), std::move(target));
  return WriteResult::Ok;
}

}  // namespace gamedata
