#pragma once
// The test before every write: is the file on disk still the one the game
// was read from (or last written to), with the contents the program knows?
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/SavedGame.h"

namespace gamedata {

enum class FileCheck {
  Unchanged,        // the same file with the same contents
  ContentsChanged,  // the same file and layout; other contents were written since
  Replaced,         // another file, or another size, map size or auxiliary
                    // count: the positions of the fields do not hold
  Unreadable,       // not there any more, or not readable
};

struct TFileCheck {
  FileCheck Result = FileCheck::Unreadable;
  std::uint64_t Digest = 0;         // of the contents found, when they were read
  sys::FileIdentity Identity;       // of the file found
  std::vector<std::uint8_t> Bytes;  // its whole contents, when it was read
};

// Compares the file at path with game.File, reading it once and comparing
// the bytes themselves: a save takes its backup and its journal from the
// bytes this read.
TFileCheck CheckFileBeforeWrite(const std::string& path, const TSavedGame& game);

// True when bytes (a file's whole contents) have the size, map size and
// auxiliary count of the file game was read from, so that the positions
// computed then are those of its fields.
bool SameLayout(const TSavedGame& game, const std::vector<std::uint8_t>& bytes);

}  // namespace gamedata
