#pragma once
// The differences between two saved games, field by field, through the
// description of GameFields.h. The list holds numbers only; the text of a
// change is made when it is asked for, as only the lines shown need it.
//
//   TGameImage from{&game, &game.File.Bytes};            // the file as last read or written
//   const auto now = SaveImage(game, EditorGameValues());   // the game as a save would write it
//   TGameChanges c = GameChanges(from, {&game, &now});
//   for (const TFieldChange& f : c.Changes) ChangeLine(f);
//   // Player 1, unit 5 "Red Fletch": Experience 600 -> 599 (600 is outside 0 to 599)
//
// A change's text is read from the two images the list was made from: it is
// valid while both games and both byte vectors are alive and unchanged, and
// while the TGameChanges that holds the change (or a copy of it) is.
//
// Each game is read at its own positions, so two games of different
// layouts compare too (--diff). Lines are code page 437 byte strings; the
// arrow is character 0x1A.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/GameFields.h"
#include "gamedata/SavedGame.h"

namespace gamedata {

// A game's positions, rosters and turn limit, and the bytes of its file
// (the file as read, or the game as a save would write it).
struct TGameImage {
  const TSavedGame* Game = nullptr;
  const std::vector<std::uint8_t>* Bytes = nullptr;
};

// What the text of a list's changes is made from: the two images, the type
// names and the fields' entries (ChangeContext.h).
struct TChangeContext;

struct TFieldChange {
  std::uint64_t Pos = 0;   // the field's first byte in the first game's file
  const TField* Description = nullptr;  // its field's entry: name, how it shows, range
  const TChangeContext* Context = nullptr;  // held by the list's TGameChanges
  std::uint32_t Size = 0;  // its bytes
  int Player = -1;       // a unit's player (kPlayer1, kPlayer2); -1 for the game
  int RosterIndex = -1;  // its place in that player's roster from 0; -1 when none
  int Record = -1;       // its record in the unit table (0 to 199); -1 for the game
};

struct TGameChanges {
  // In file order.
  std::vector<TFieldChange> Changes;
  // What every save writes by itself, counted as no change: the title's
  // bytes behind its end cleared (and a title cut to 28 characters), a turn
  // of 0 written as 1. Shown apart under kSaveMadeHeading.
  std::vector<TFieldChange> SaveMade;
  // Shared, so that moving or copying the list keeps its changes' text.
  std::shared_ptr<const TChangeContext> Context;
};

inline constexpr std::string_view kSaveMadeHeading = "A save also writes:";
inline constexpr char kChangeArrow = 0x1A;  // code page 437's right arrow

// The differences from from to to. A field that does not lie wholly inside
// both images is left out (the games a loader accepts have none).
TGameChanges GameChanges(const TGameImage& from, const TGameImage& to,
                         const TTypeNames& typeNames = EquipmentTypeName);

// Whether GameChanges(from, to).Changes would not be empty, without making
// the list: for the changed mark and the Save question after every step.
bool HasChanges(const TGameImage& from, const TGameImage& to);

// The bytes within both files that differ outside from's description, and
// the difference of the files' sizes: what a save never writes. The
// editor's images share all of those by construction; --diff counts them.
std::size_t OtherBytes(const TGameImage& from, const TGameImage& to);

// The parts of a change's line, made from the two images:
// "Game"; a unit as Player 1, unit 5 "Red Fletch" (its place in its
// player's roster from 1 and its name as the roster shows it: the second
// game's roster, or the first's for a unit the second no longer lists); a
// slot outside the roster as Player 1, slot 7 (the player's slot from 1).
std::string ChangeWhere(const TFieldChange& change);
// The description's name; a name field whose text is the same gets
// " (bytes behind its end)".
std::string ChangeField(const TFieldChange& change);
// "600 is outside 0 to 599", or empty.
std::string ChangeNote(const TFieldChange& change);

// "Experience 600 -> 599 (600 is outside 0 to 599)", with the arrow 0x1A.
std::string ChangeText(const TFieldChange& change);
// Where, ": " and ChangeText.
std::string ChangeLine(const TFieldChange& change);

}  // namespace gamedata
