#pragma once
// The description of every byte a save can write (see BuildPatch): each
// field's name as the editor labels it, where its bytes lie, how its value
// is shown and the range the editor holds it to. Everything that names or
// compares a field (the Changes window, undo, --diff, --json, the reports)
// goes through this description rather than a list of offsets of its own.
//
//   GameWideFields(game, size)  the title, turn, difficulty (campaign only),
//                               gold, characters and research funding of a
//                               game, at their positions in the file;
//   UnitRecordFields()          the fields of one unit record, which
//                               together cover all of its 77 bytes; their
//                               Pos counts from the record's start
//                               (UnitRecordPos gives that start);
//   FieldText / FieldNumber     a field's value as shown, and as a number.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/NameTables.h"
#include "gamedata/SavedGame.h"

namespace gamedata {

// The ranges the editor's fields hold values to.
inline constexpr std::int32_t kMaxGold = 99999;
inline constexpr std::int32_t kMaxFunding = 999;
inline constexpr std::uint16_t kMaxMorale = 100;
inline constexpr std::uint16_t kMaxExperience = 599;
inline constexpr std::uint16_t kMaxDead = 15;
inline constexpr std::uint16_t kMaxWounds = 15;

enum class TFieldShow {
  Text,        // a name field: the text up to its NUL (or all its bytes), in double quotes
  Unsigned,    // an unsigned little-endian number of Size bytes (1 or 2)
  Signed,      // a signed little-endian 32-bit number
  Difficulty,  // a byte that picks an item: 0 to 4 show as -2 to 2 (5 as 3, ...)
  Flag,        // a byte: "Yes" when it is not 0, else "No"
  Moved,       // the three moved bytes: "Yes" when the last is not 0, else "No"
  Status,      // "Dead", "Reserve", "Deployed", "Broken" for 0, 1, 2, 4; another value as its number
  MagicItem,   // the item's name; a number outside the item table as itself
  Type,        // the unit type's name; a number that names no type as itself
  Bytes,       // the bytes in hexadecimal, "4B 00 FF"
};

struct TField {
  // The field's number, the same in every game: among the game-wide fields
  // (below kGameWideFieldCount), or in the unit record's list.
  std::uint16_t Id = 0;
  std::string_view Name;  // as the editor labels it: "Experience", "Gold player 1"
  std::uint64_t Pos = 0;  // in the file; for a unit record's field, from the record's start
  std::uint32_t Size = 0;
  TFieldShow Show = TFieldShow::Bytes;
  // The editor's range for the value as shown (a difficulty: -2 to 2).
  bool HasRange = false;
  std::int64_t Min = 0;
  std::int64_t Max = 0;
};

inline constexpr std::uint16_t kTitleFieldId = 0;
inline constexpr std::uint16_t kTurnFieldId = 1;
inline constexpr std::size_t kGameWideFieldCount = 2 + 2 + 2 + 2 * kAdvantageCount + 1 + kResearchFundingCount + 2;

// The game-wide fields of game in a file of fileSize bytes, sorted by
// position: "Title", "Turn" (0 to the turn limit, at least to 1, which a
// save writes for 0), "Gold player 1" and "2",
// the characters ("Player 1 character name", "Player 1 advantage Fame", ...,
// "Characters' bytes 60 to 63"), the forty funding cells ("Research funding
// Heavy infantry/Mortal", ...; left out when they would lie before the
// file's start) and "Difficulty Level" and "Difficulty Gold" (campaign games
// only).
std::vector<TField> GameWideFields(const TSavedGame& game, std::uint64_t fileSize);

// The fields of one unit record in record order: "Column", "Row", "Type",
// "Experience", "Kills", "Bytes 10 to 13", "Name edited", "Bytes 15 to 17",
// "Item", "Name" (all 32 bytes: the text and the bytes behind its end),
// "Morale", "Dead", "Wounds/Damage", "Status", "Bytes 55 to 71", "Moved",
// "Bytes 75 to 76".
const std::vector<TField>& UnitRecordFields();

// Where record r (0 to 199) of game's unit table starts in its file.
std::uint64_t UnitRecordPos(const TSavedGame& game, std::size_t record);

// A unit type's name by its index; empty when the index names no type.
using TTypeNames = std::function<std::string(unsigned typeIndex)>;
// The name in the program's equipment table (EquipmentTable).
std::string EquipmentTypeName(unsigned typeIndex);

// The value of field as shown, from its Size bytes at bytes.
std::string FieldText(const TField& field, const std::uint8_t* bytes, const TTypeNames& typeNames);
// The value as a number (a difficulty as shown, -2 to 2); none for Text and
// Bytes fields.
std::optional<std::int64_t> FieldNumber(const TField& field, const std::uint8_t* bytes);
// n bytes in hexadecimal, separated by blanks.
std::string HexBytes(const std::uint8_t* bytes, std::size_t n);

}  // namespace gamedata
