// The Changes list against one BuildPatch of the same game, side by side:
// each iteration makes one of each, in turn, so that both meet the same
// machine. The arguments: how many unit slots differ, and whether one field
// of each differs or every field. The counter "ratio" is the list's time
// over the patch's (the budget: at most 5 with all 200 slots changed), and
// "ratio_image" over the making of the image the list is taken from (the
// file's bytes with the patch laid over them, SaveImage); the list's time
// should grow in step with the number of changes. The list holds no text:
// "lines_us" is the making of every line (ChangeLine), apart, as a window
// makes only those it shows. "has_changes_us" is the test without the list
// (HasChanges), for the changed mark.
//
// On the development machine (Release, medians of five): 200 slots of one
// field each, the list 1.44 us against a patch of 0.29 us, ratio 4.95 (19.6
// us and 46 when the list made its text and counted the bytes outside the
// fields); every field of 200 slots (3,400 changes) 12.8 us, ratio 42;
// their lines 18 us and 341 us.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchDir.h"
#include "BenchGame.h"
#include "fixtures/Builder.h"
#include "gamedata/GameChanges.h"
#include "gamedata/GamePatch.h"
#include "gamedata/ReadGame.h"

namespace {

// The first n records changed: the morale alone, or every byte.
void Change(gamedata::TSavedGame& game, std::size_t n, bool everyField) {
  for (std::size_t r = 0; r < n; ++r) {
    gamedata::TUnitRecord& u = game.UnitTable[r];
    if (!everyField) {
      u.Morale = 60;
      continue;
    }
    auto* bytes = reinterpret_cast<std::uint8_t*>(&u);
    for (std::size_t i = 0; i < gamedata::kUnitRecordSize; ++i) bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ 0x01);
  }
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_GameChangesAgainstBuildPatch(benchmark::State& state) {
  BenchDir dir;
  const std::string path = dir.Put("GAME1.SAV", fixtures::BuildGame(FullGame()).bytes);
  gamedata::TSavedGame game;
  if (gamedata::ReadGame(path, game).Status != gamedata::LoadStatus::Ok) {
    state.SkipWithError("load");
    return;
  }
  const auto slots = static_cast<std::size_t>(state.range(0));
  const bool everyField = state.range(1) != 0;
  Change(game, slots, everyField);
  gamedata::GameWideValues values;
  values.Title = game.GameTitle;
  values.Turn = game.CurrentTurn;
  values.GoldP1 = game.GoldP1;
  values.GoldP2 = game.GoldP2;
  values.DifficultyLevel = game.DifficultyLevel;
  values.DifficultyGold = game.DifficultyGold;
  const std::vector<std::uint8_t> image = gamedata::SaveImage(game, values);
  const gamedata::TGameImage from{&game, &game.File.Bytes};
  const gamedata::TGameImage to{&game, &image};

  double patchTime = 0;
  double imageTime = 0;
  double changesTime = 0;
  double hasTime = 0;
  double linesTime = 0;
  std::size_t listed = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const std::vector<gamedata::TPatch> patch = gamedata::BuildPatch(game, values, image.size());
    benchmark::DoNotOptimize(patch.data());
    const auto t1 = std::chrono::steady_clock::now();
    const gamedata::TGameChanges changes = gamedata::GameChanges(from, to);
    benchmark::DoNotOptimize(changes.Changes.data());
    const auto t2 = std::chrono::steady_clock::now();
    const std::vector<std::uint8_t> saved = gamedata::SaveImage(game, values);
    benchmark::DoNotOptimize(saved.data());
    const auto t3 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(gamedata::HasChanges(from, to));
    const auto t4 = std::chrono::steady_clock::now();
    for (const gamedata::TFieldChange& c : changes.Changes) {
      const std::string line = gamedata::ChangeLine(c);
      benchmark::DoNotOptimize(line.data());
    }
    const auto t5 = std::chrono::steady_clock::now();
    hasTime += Seconds(t4 - t3);
    linesTime += Seconds(t5 - t4);
    patchTime += Seconds(t1 - t0);
    changesTime += Seconds(t2 - t1);
    imageTime += Seconds(t3 - t2);
    listed = changes.Changes.size();
    state.SetIterationTime(Seconds(t2 - t1));
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["patch_us"] = patchTime / n * 1e6;
  state.counters["changes_us"] = changesTime / n * 1e6;
  state.counters["image_us"] = imageTime / n * 1e6;
  state.counters["has_changes_us"] = hasTime / n * 1e6;
  state.counters["lines_us"] = linesTime / n * 1e6;
  state.counters["ratio"] = patchTime > 0 ? changesTime / patchTime : 0;
  state.counters["ratio_image"] = imageTime > 0 ? changesTime / imageTime : 0;
  state.counters["changes"] = static_cast<double>(listed);
  state.counters["ns_per_change"] = listed > 0 ? changesTime / n / static_cast<double>(listed) * 1e9 : 0;
}
BENCHMARK(BM_GameChangesAgainstBuildPatch)
    ->ArgsProduct({{0, 25, 50, 100, 200}, {0, 1}})
    ->ArgNames({"slots", "every_field"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
