#pragma once
// Patching the open game's file in place with the edited values.
#include <cstdint>
#include <string>

#include "gamedata/FileCheck.h"
#include "gamedata/GamePatch.h"
#include "gamedata/SavedGame.h"

namespace gamedata {

enum class WriteResult {
  Ok,
  OpenFailed,     // not opened for update: "Error writing file."
  FileChanged,    // its layout differs from what the write was prepared
                  // for, or it is no longer the file checked; nothing written
  JournalFailed,  // the journal could not be written; nothing written
  JournalBlocked, // a file by the journal's name is no journal of this
                  // program: it stays, nothing written
  WriteFailed,    // a write, flush, read-back or close failed, or the bytes
                  // read back differ: "Error writing file."
};

struct WriteOptions {
  // Put the old bytes into a journal first (see Journal.h); while the game
  // keeps a journal (JournalKept), that one is extended to cover this save.
  bool Journal = true;
  // The file as the check before the write found it (read whole): the
  // write takes its contents from there instead of reading the file again,
  // and refuses a file that is no longer that one with that size.
  const TFileCheck* Checked = nullptr;
};

// Makes the file the game as this program holds it: the bytes as read (or
// last written) with the title, turn, difficulty bytes (campaign only), unit
// table, gold, character block and research funding put in. The file must
// have the layout the image's positions were computed for. Writes a journal
// first, then every range where the file differs, one positioned write
// each; flushes the file, reads those ranges back and compares them, and
// removes the journal; the file keeps its size. On Ok the image records the
// written values, UnitTableCopy := UnitTable and game.File is the file as
// now written; the caller then clears GameModified. On failure the values
// recorded stay, so the game still counts as changed. After a failure in
// the patch the journal stays (kept until a save completes, so the next
// opening can put the old bytes back), and a file that holds this save's
// bytes in part is recorded as this program's own, so the next save does
// not take it for another writer's.
WriteResult WriteGame(const std::string& path, TSavedGame& game, const GameWideValues& values,
                      const WriteOptions& options = {});

}  // namespace gamedata
