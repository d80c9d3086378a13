#pragma once
// What a save writes, worked out before anything is written: the ranges
// that make the file the target, and the journal that covers them.
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/GamePatch.h"
#include "gamedata/SavedGame.h"

namespace gamedata {

struct SavePlan {
  std::vector<TPatch> Ranges;         // written into the file, in order
  bool Journal = false;               // a journal is written first
  std::vector<TPatch> JournalRanges;  // the ranges whose old bytes it holds
  bool Kept = false;                  // it extends the journal the game keeps
  std::vector<std::uint8_t> KeptBase;  // what that journal puts back (only when Kept)
  std::uint64_t BaseDigest = 0;       // the digest of what the journal puts back
};

// The plan that makes a file whose contents are current (of digest
// currentDigest) the target: every range where they differ. While the game
// keeps a journal, also every range where the contents that journal puts
// back differ from the target, written again though the file may hold them
// already (a write whose flush failed is not trusted to be on the disk);
// that journal is then extended to cover them all, still putting back what
// it was made from. A journal is planned when wanted and something is to be
// written.
SavePlan PlanSave(const std::string& path, const TSavedGame& game, const std::vector<std::uint8_t>& current,
                  std::uint64_t currentDigest, const std::vector<std::uint8_t>& target, bool wantJournal);

}  // namespace gamedata
