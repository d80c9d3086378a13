// Reads any bytes as the journal beside a saved game, its closing digest
// made to fit so that the fields behind it are reached, and puts back what
// it offers. Nothing may crash; a journal that is not offered writes
// nothing, and one that is leaves the game at its size and loadable.
#include <sys/stat.h>

#include <cstdlib>

#include "JournalGame.h"
#include "ScratchFile.h"
#include "gamedata/FileSnapshot.h"
#include "gamedata/Journal.h"
#include "gamedata/ReadGame.h"

using namespace gamedata;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fixtures::Bytes game = fuzzing::JournalGameNow();
  const std::string path = fuzzing::ScratchDirectory() + "/GAME1.SAV";
  fixtures::WriteFileBytes(path, game);
  fixtures::Bytes journal(data, data + size);
  const std::uint64_t digest = ContentsDigest(journal);
  for (int i = 0; i < 8; ++i) journal.push_back(static_cast<std::uint8_t>(digest >> (8 * i)));
  fuzzing::PutInput(JournalPath(path), journal.data(), journal.size());
  if (::chmod(JournalPath(path).c_str(), 0600) != 0) abort();

  TJournal found;
  if (FindJournal(path, &found) != JournalState::Pending) {
    if (fixtures::ReadFileBytes(path) != game) abort();
    return 0;
  }
  if (RestoreJournal(path, found) != RestoreResult::Restored) abort();
  const fixtures::Bytes after = fixtures::ReadFileBytes(path);
  if (after.size() != game.size() || CheckGameBytes(after) != LoadStatus::Ok) abort();
  return 0;
}
