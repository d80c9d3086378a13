#pragma once
// The journal of a save: before the first byte of a game is patched, the
// bytes about to be overwritten go into a hidden file beside it, which is
// flushed to the disk; it is removed once the patched game is on the disk.
// A journal that is still there when the game is opened again means the
// save was cut short: its bytes put the game back as it was.
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/GamePatch.h"

namespace gamedata {

struct TJournal {
  std::uint64_t Size = 0;       // of the game it was made for
  std::uint64_t OldDigest = 0;  // of the game's whole contents before the save
  std::vector<TPatch> Ranges;   // the old bytes of every range the save wrote
};

// "." + the game's name + ".journal", in the game's directory.
std::string JournalPath(const std::string& gamePath);

// Writes the journal of the ranges of patch, taking their old bytes from
// current (the game's whole contents now), as a new file of mode 0600
// (WriteNewFile), flushed with its directory.
int WriteJournal(const std::string& gamePath, const std::vector<TPatch>& patch,
                 const std::vector<std::uint8_t>& current);

// Whether a journal is the one of the file now at gamePath is told by the
// contents, not by device and inode numbers (which a restart may change):
// its old bytes put back must give the file exactly as it was before that
// save.
enum class JournalState {
  None,     // no journal, or it or the game cannot be read now
  Pending,  // complete, made for this file, and the file differs from before
  Stale,    // damaged, made for another file, or nothing to put back
};
JournalState FindJournal(const std::string& gamePath, TJournal* journal);

// Puts the journal's old bytes back into the game, flushes it and removes
// the journal.
int RestoreJournal(const std::string& gamePath, const TJournal& journal);
// Removes the journal and flushes the directory.
int RemoveJournal(const std::string& gamePath);

}  // namespace gamedata
