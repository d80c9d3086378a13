#pragma once
// The guards around every write of the open game: the file must still be
// the one that was read, the game as it was opened is kept as a backup, and
// a journal makes the patch survive a crash. Save, the save question of
// Open and Exit, and Save as go through these.
#include <string>

#include "gamedata/FileCheck.h"
#include "gamedata/GamePatch.h"

namespace app {

// Reads the file at path once and compares it with the record of the open
// game. When it was replaced or its layout changed: "Not saved: <path> was
// changed or replaced since it was read." and false. When only its contents
// changed: asks "<path> was changed since it was read. Overwrite it?" with
// Yes and Cancel (Cancel focused); on Yes the file, read again and found as
// it was when asked, is kept as the opening's backup, or as the first free
// <path>.bak.N once the opening has one. A file that cannot be read: "Error
// writing file." and false. On true *check holds the file the write goes
// over.
bool CheckFileBeforeWrite(const std::string& path, gamedata::TFileCheck* check);

// Copies the file at path to path + ".bak". When the copy fails, asks
// "Cannot write the backup <path>.bak. Save without it?" with Yes and
// Cancel; false unless Yes. Save as keeps an existing other target so.
bool KeepBackupOrAsk(const std::string& path);
// The first write of an opening keeps the backup of the open game's file,
// from the bytes the check read; later ones, and those of a file whose
// journal is kept, do nothing.
bool KeepBackupOnce(const std::string& path, const gamedata::TFileCheck& check);

// Writes the open game with values to path, over the file as check found
// it, through the journal. When the journal cannot be written, asks "Cannot
// write the journal beside <path>. Save without it?" (Yes, Cancel) and
// writes without it on Yes, when the file is still as found. A failure is
// reported ("Error writing file.", or the changed-file message). True when
// the game is written; GameModified is then false.
bool WriteGameFile(const std::string& path, const gamedata::GameWideValues& values, gamedata::TFileCheck check);

// The three in order on GameFileName: what Save and the save question do.
bool SaveOpenGame(const gamedata::GameWideValues& values);

}  // namespace app
