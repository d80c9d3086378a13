#pragma once
// The journal of a save: before the first byte of a game is patched, the
// bytes about to be overwritten go into a hidden file beside it, which is
// flushed to the disk; it is removed once the patched game is on the disk.
// A journal that is still there when the game is opened again means the
// save was cut short: its bytes put the game back as it was.
//
// Anyone who may write in the game's directory can leave a file by that
// name, so a journal is honoured only when it can be the user's own: a
// regular file, not reached through a link, of the user running the
// program, that nobody else may write, beside a game of the same owner
// whose own name is not a link; and its bytes put back must make a game
// the loader reads.
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/GamePatch.h"
#include "platform/system/File.h"

namespace gamedata {

// Why a journal is left alone.
enum class JournalRefusal {
  None,
  OtherOwner,      // the journal, or the game, belongs to another user
  OthersMayWrite,  // the group or others may write the journal
  IsLink,          // the journal's name is a symbolic link
  GameIsLink,      // the game's own name is a symbolic link
  NotAGame,        // its bytes put back do not load as a game
  GameChanged,     // the game is not the file found when it was looked at
  NotAJournal,     // the file does not begin with this program's journal
                   // header, or is too large to be one: never removed
};

struct TJournal {
  std::uint64_t Size = 0;       // of the game it was made for
  std::uint64_t OldDigest = 0;  // of the game's whole contents before the save
  std::vector<TPatch> Ranges;   // the old bytes of every range the save wrote
  // Filled by FindJournal: why it is refused, and the game as it was found,
  // so that a restore writes into that file with those contents only.
  JournalRefusal Refusal = JournalRefusal::None;
  sys::FileIdentity Game;
  std::uint64_t GameDigest = 0;
};

// "." + the game's name + ".journal", in the game's directory.
std::string JournalPath(const std::string& gamePath);

// Writes the journal of ranges, taking their old bytes from base (the game's
// whole contents before the save, whose ContentsDigest is baseDigest), as a
// new file of mode 0600 (WriteNewFile), flushed with its directory. The
// name is taken only when it is free, a link, or a journal of this program;
// any other file there stays, and the result is ioFileExists.
int WriteJournal(const std::string& gamePath, const std::vector<TPatch>& ranges,
                 const std::vector<std::uint8_t>& base, std::uint64_t baseDigest);

// Whether a journal is the one of the file now at gamePath is told by the
// contents, not by device and inode numbers (which a restart may change):
// its old bytes put back must give the file exactly as it was before that
// save.
enum class JournalState {
  None,     // no journal, or it or the game cannot be read now
  Pending,  // complete, made for this file, and the file differs from before
  Stale,    // this program's journal, but cut short, made for another
            // file, or with nothing to put back
  Refused,  // not honoured, for journal->Refusal; to be left where it is
};
JournalState FindJournal(const std::string& gamePath, TJournal* journal);

// The journal beside a game whose whole contents are now current, when it
// passes the checks on the journal's own file and, put back into current,
// gives the contents it was made from: those go into *base (their digest is
// journal->OldDigest).
bool KeptJournalBase(const std::string& gamePath, const std::vector<std::uint8_t>& current, TJournal* journal,
                     std::vector<std::uint8_t>* base);

enum class RestoreResult {
  Restored,     // the old bytes are back on the disk and the journal is gone
  GameChanged,  // the game is no longer the file FindJournal found: nothing written
  Failed,       // an open, read, write or flush failed
};
// Puts a Pending journal's old bytes back into the game FindJournal found
// (opened without following a link, checked to be that file with those
// contents), flushes it and removes the journal.
RestoreResult RestoreJournal(const std::string& gamePath, const TJournal& journal);
// Removes the journal and flushes the directory.
int RemoveJournal(const std::string& gamePath);

}  // namespace gamedata
