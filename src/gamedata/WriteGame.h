#pragma once
// Patching the open game's file in place with the edited values.
#include <cstdint>
#include <optional>
#include <string>

#include "gamedata/GamePatch.h"
#include "gamedata/SavedGame.h"

namespace gamedata {

enum class WriteResult {
  Ok,
  OpenFailed,     // not opened for update: "Error writing file."
  FileChanged,    // its layout (or, when expected, its contents) differ
                  // from what the write was prepared for; nothing written
  JournalFailed,  // the journal could not be written; nothing written
  WriteFailed,    // a positioning, write, flush, read-back or close failed, or
                  // the bytes read back differ: "Error writing file."
};

struct WriteOptions {
  // Put the old bytes into a journal first (see Journal.h); while the
  // game's JournalUnanswered holds, the pending journal serves instead.
  bool Journal = true;
  // When set, the file must still hold contents of this digest (those the
  // user agreed to overwrite).
  std::optional<std::uint64_t> ExpectedDigest;
};

// Reads the whole file, checks that it has the layout the image's positions
// were computed for (and the expected contents), writes the journal, then
// the title, turn, difficulty bytes (campaign only), unit table, gold,
// character block and research funding, flushes the file, reads the written
// ranges back and compares them, and removes the journal; the file keeps its
// size. On Ok the image records the written values, UnitTableCopy :=
// UnitTable and game.File is the file as now written; the caller then clears
// GameModified. On failure nothing of the image changes, so the game still
// counts as changed; after a failure in the patch the journal stays, so the
// next opening offers to put the old bytes back.
WriteResult WriteGame(const std::string& path, TSavedGame& game, const GameWideValues& values,
                      const WriteOptions& options = {});

}  // namespace gamedata
