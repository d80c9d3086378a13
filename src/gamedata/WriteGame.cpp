#include "gamedata/WriteGame.h"

#include <algorithm>
#include <vector>

#include "gamedata/FileCheck.h"
#include "gamedata/FileRecord.h"
#include "gamedata/GameFile.h"
#include "gamedata/Journal.h"

namespace gamedata {

namespace {

int Patch(GameFile& file, const std::vector<TPatch>& patch) {
  for (const TPatch& p : patch)
    if (int e = file.WriteAt(p.Pos, p.Bytes.data(), p.Bytes.size())) return e;
  if (int e = file.Flush()) return e;
  std::vector<std::uint8_t> back;
  for (const TPatch& p : patch) {
    back.resize(p.Bytes.size());
    if (int e = file.ReadFromFile(p.Pos, back.data(), back.size())) return e;
    if (back != p.Bytes) return sys::ioWriteError;
  }
  return sys::ioOK;
}

}  // namespace

WriteResult WriteGame(const std::string& path, TSavedGame& game, const GameWideValues& values,
                      const WriteOptions& options) {
  GameFile file;
  if (file.Open(path)) return WriteResult::OpenFailed;
  std::vector<std::uint8_t> bytes;
  if (file.TakeSize() || file.ReadAll(&bytes)) {
    file.Close();
    return WriteResult::WriteFailed;
  }
  if (!SameLayout(game, bytes) || (options.ExpectedDigest && *options.ExpectedDigest != ContentsDigest(bytes))) {
    file.Close();
    return WriteResult::FileChanged;
  }

  const std::vector<TPatch> patch = BuildPatch(game, values, file.Size());
  // An unanswered journal still puts back the file as it was before the
  // save that was cut short (its ranges are this save's): it is kept in
  // place of a new one.
  TJournal pending;
  const bool journal =
      options.Journal && !(game.JournalUnanswered && FindJournal(path, &pending) == JournalState::Pending);
  if (journal && WriteJournal(path, patch, bytes)) {
    file.Close();
    return WriteResult::JournalFailed;
  }
  const int e = Patch(file, patch);
  const int closeError = file.Close();
  if (e || closeError) return WriteResult::WriteFailed;
  // Only now is the game on the disk as a whole; a journal that cannot be
  // removed is found at the next opening, where putting its bytes back is
  // offered, never done unasked.
  if (journal) RemoveJournal(path);

  RecordWrittenValues(game, values);
  ApplyPatch(patch, bytes);
  RecordGameFile(game.File, file.Identity(), std::move(bytes));
  return WriteResult::Ok;
}

}  // namespace gamedata
