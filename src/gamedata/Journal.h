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
#include "platform/system/File.h"

namespace gamedata {

struct TJournal {
  sys::FileIdentity Identity;  // of the game it was made for (device, inode, size)
  std::vector<TPatch> Ranges;  // the old bytes of every range the save wrote
};

// "." + the game's name + ".journal", in the game's directory.
std::string JournalPath(const std::string& gamePath);

// Writes the journal of the ranges of patch, taking their old bytes from
// current (the game's contents now), and flushes it and its directory.
int WriteJournal(const std::string& gamePath, const sys::FileIdentity& identity,
                 const std::vector<TPatch>& patch, const std::vector<std::uint8_t>& current);

enum class JournalState {
  None,     // no journal (or one that cannot be read now)
  Pending,  // a complete journal made for the file now at gamePath
  Stale,    // damaged, or made for another file: of no use to this one
};
JournalState FindJournal(const std::string& gamePath, TJournal* journal);

// Puts the journal's old bytes back into the game, flushes it and removes
// the journal.
int RestoreJournal(const std::string& gamePath, const TJournal& journal);
// Removes the journal and flushes the directory.
int RemoveJournal(const std::string& gamePath);

}  // namespace gamedata
