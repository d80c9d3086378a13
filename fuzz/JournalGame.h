#pragma once
// The saved game the journal fuzzer keeps beside each journal, and the game
// as it was before the save whose journal its seeds are: only the title
// differs.
#include <string>

#include "fixtures/Builder.h"

namespace fuzzing {

inline fixtures::Bytes JournalGame(const std::string& title) {
  fixtures::GameSpec spec;
  spec.title = title;
  return fixtures::BuildGame(spec).bytes;
}

inline fixtures::Bytes JournalGameNow() { return JournalGame("Saved since"); }
inline fixtures::Bytes JournalGameBefore() { return JournalGame("Before the save"); }

}  // namespace fuzzing
