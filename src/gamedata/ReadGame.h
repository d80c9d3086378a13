#pragma once
// Reading a saved game into the image.
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/SavedGame.h"

namespace gamedata {

enum class LoadStatus {
  Ok,
  OpenFailed,  // not opened for reading and writing: "Error reading file."
  ReadError,   // a failed or short read, a position outside the file, fields
               // that a save would write over each other, a failed close:
               // "Error reading file."
  PlayByMail,  // longer than its expected end: "Cannot edit PBM files"
};

// Why a file was refused (OpenFailed and ReadError).
enum class LoadRefusal {
  None,
  CannotOpen,  // the host's Cause says why
  ReadOnly,    // it exists but may not be written (WritableByUser)
  TooShort,    // a field it needs lies outside it
  Overlap,     // two of the blocks a save writes would overlap
  TooLarge,    // larger than the program holds, yet not play-by-mail
  ReadFailed,  // a read, positioning or close failed; the host's Cause says why
};

struct LoadResult {
  LoadStatus Status = LoadStatus::Ok;
  int Error = 0;  // DOS error number of the failed open, read or close, else 0
  LoadRefusal Reason = LoadRefusal::None;
  int Cause = 0;  // the host's errno behind the failure, 0 when none is known
};

// Reads the file at path. On Ok the image holds the game (the anchors, the
// values, the unit table and its copy, both rosters with their slot tables
// and category boundaries); the caller then clears GameModified. On any
// other result game is left exactly as it was, so a view still showing the
// previous game's roster stays valid until the caller drops it.
// The editor opens the file for reading and writing, as a later save will;
// a reader that never writes (the commands without a screen) opens it for
// reading only, so a read-only game is read too.
enum class GameAccess { ReadWrite, ReadOnly };
LoadResult ReadGame(const std::string& path, TSavedGame& game, GameAccess access = GameAccess::ReadWrite);

// What ReadGame would find in a file holding bytes (Ok only when they load).
LoadStatus CheckGameBytes(const std::vector<std::uint8_t>& bytes);

// True when path names (not through a link) a regular file of at most
// kMaxHeldFileSize bytes that can be read and whose header and layout are a
// saved game's: one that loads, or a play-by-mail game.
bool HoldsSavedGame(const std::string& path);

}  // namespace gamedata
