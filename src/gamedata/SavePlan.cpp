/*
 * Compares a file's contents with the target and works out the ranges to write and the journal
 * that can undo them, without writing anything itself.
 */
#include "gamedata/SavePlan.h"

#include "gamedata/Journal.h"

namespace gamedata {

SavePlan PlanSave(const std::string& path, const TSavedGame& game, const std::vector<std::uint8_t>& current,
                  std::uint64_t currentDigest, const std::vector<std::uint8_t>& target, bool wantJournal) {
  SavePlan plan;
  TJournal kept;
  plan.Ranges = DiffRanges(current, target);
  plan.Kept = game.JournalKept != KeptJournal::None && KeptJournalBase(path, current, &kept, &plan.KeptBase);
  if (plan.Kept) {
    plan.BaseDigest = kept.OldDigest;
    plan.Ranges = CoveringRanges(plan.Ranges, DiffRanges(plan.KeptBase, target), target);
    // Uses Ranges as just widened above, so the extended journal also covers what is written
    // again.
    plan.JournalRanges = CoveringRanges(kept.Ranges, plan.Ranges, plan.KeptBase);
  } else {
    plan.KeptBase.clear();
    plan.BaseDigest = currentDigest;
    plan.JournalRanges = plan.Ranges;
  }
  plan.Journal = wantJournal && !plan.Ranges.empty();
  return plan;
}

}  // namespace gamedata
