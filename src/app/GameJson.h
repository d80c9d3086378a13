#pragma once
// A saved game as one JSON document, every value through the description of
// the fields a save writes (gamedata/GameFields.h):
//   file, size, layout      the path, the file's size and the positions found
//   game                    the game-wide fields by name, but the characters'
//                           and the research funding's, and the turn limit
//   characters              per player: name, advantages by their labels
//   research                funding by unit class, then research category
//   players                 per player the roster in order: slot, record,
//                           category, every unit field by name, type and item
//                           as number and name
// A text is {"text": the CP437 bytes up to the terminator as UTF-8, control
// bytes as their screen glyphs; "bytes": every byte of the field in
// hexadecimal, those behind the terminator included}.
#include <string>

#include "gamedata/SavedGame.h"

namespace app {

// The document for game, read from fullPath, with its lines ended by LF.
// Written with every character outside ASCII escaped, so that no byte of
// it can act on a terminal; a path that is not UTF-8 shows U+FFFD.
std::string GameJson(const std::string& fullPath, const gamedata::TSavedGame& game);

}  // namespace app
