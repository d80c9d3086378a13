// Loading and patching a saved game, and what guards a save (the check of
// the file, the journal, the flushes, the backup); loading an equipment
// table of 1000 types.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "BenchDir.h"
#include "BenchGame.h"
#include "fixtures/Builder.h"
#include "gamedata/Backup.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/FileCheck.h"
#include "gamedata/GameFile.h"
#include "gamedata/ReadGame.h"
#include "gamedata/WriteGame.h"

namespace {

void BM_LoadGame(benchmark::State& state) {
  BenchDir dir;
  const std::string path = dir.Put("GAME1.SAV", fixtures::BuildGame(FullGame()).bytes);
  gamedata::TSavedGame game;
  for (auto _ : state) {
    if (gamedata::ReadGame(path, game).Status != gamedata::LoadStatus::Ok) state.SkipWithError("load");
    benchmark::DoNotOptimize(game.Rosters[0].data());
  }
}
BENCHMARK(BM_LoadGame);

void BM_WriteGame(benchmark::State& state) {
  BenchDir dir;
  const std::string path = dir.Put("GAME1.SAV", fixtures::BuildGame(FullGame()).bytes);
  gamedata::TSavedGame game;
  if (gamedata::ReadGame(path, game).Status != gamedata::LoadStatus::Ok) state.SkipWithError("load");
  gamedata::GameWideValues values;
  values.Title = "Benchmark";
  values.Turn = 3;
  for (auto _ : state) {
    game.UnitTable[0].Morale = static_cast<std::uint8_t>(game.UnitTable[0].Morale + 1);
    if (gamedata::WriteGame(path, game, values) != gamedata::WriteResult::Ok) state.SkipWithError("write");
  }
}
BENCHMARK(BM_WriteGame);

// Memory-backed, where a flush costs next to nothing: a save's CPU without
// the wait for the disk. Falls back to /tmp where there is no such place.
std::string NoDiskBase() { return std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp"; }

gamedata::GameWideValues BenchValues() {
  gamedata::GameWideValues values;
  values.Title = "Benchmark";
  values.Turn = 3;
  return values;
}

// The bare patch: open, the nine fields written, close; no check, journal,
// flush or read-back. What a save cost before it was guarded.
void BM_SaveBarePatch(benchmark::State& state) {
  BenchDir dir(NoDiskBase());
  const std::string path = dir.Put("GAME1.SAV", fixtures::BuildGame(FullGame()).bytes);
  gamedata::TSavedGame game;
  if (gamedata::ReadGame(path, game).Status != gamedata::LoadStatus::Ok) state.SkipWithError("load");
  const gamedata::GameWideValues values = BenchValues();
  for (auto _ : state) {
    game.UnitTable[0].Morale = static_cast<std::uint8_t>(game.UnitTable[0].Morale + 1);
    gamedata::GameFile file;
    if (file.Open(path) || file.TakeSize()) state.SkipWithError("open");
    for (const gamedata::TPatch& p : gamedata::BuildPatch(game, values, file.Size()))
      if (file.WriteAt(p.Pos, p.Bytes.data(), p.Bytes.size())) state.SkipWithError("write");
    file.Close();
  }
}
BENCHMARK(BM_SaveBarePatch);

// The check before a write: the whole file read again and compared with the
// bytes the program holds.
void BM_CheckFileBeforeWrite(benchmark::State& state) {
  BenchDir dir(NoDiskBase());
  const std::string path = dir.Put("GAME1.SAV", fixtures::BuildGame(FullGame()).bytes);
  gamedata::TSavedGame game;
  if (gamedata::ReadGame(path, game).Status != gamedata::LoadStatus::Ok) state.SkipWithError("load");
  for (auto _ : state) {
    if (gamedata::CheckFileBeforeWrite(path, game).Result != gamedata::FileCheck::Unchanged)
      state.SkipWithError("check");
  }
}
BENCHMARK(BM_CheckFileBeforeWrite);

// A whole guarded save: the check, then the write with its journal, flushes
// and read-back. Arg 0: in memory (the flushes cost nothing); arg 1: on the
// disk under /tmp (the flushes wait for it).
void BM_SaveGuarded(benchmark::State& state) {
  BenchDir dir(state.range(0) == 0 ? NoDiskBase() : "/tmp");
  const std::string path = dir.Put("GAME1.SAV", fixtures::BuildGame(FullGame()).bytes);
  gamedata::TSavedGame game;
  if (gamedata::ReadGame(path, game).Status != gamedata::LoadStatus::Ok) state.SkipWithError("load");
  const gamedata::GameWideValues values = BenchValues();
  for (auto _ : state) {
    game.UnitTable[0].Morale = static_cast<std::uint8_t>(game.UnitTable[0].Morale + 1);
    const gamedata::TFileCheck check = gamedata::CheckFileBeforeWrite(path, game);
    gamedata::WriteOptions options;
    options.Checked = &check;
    if (check.Result != gamedata::FileCheck::Unchanged ||
        gamedata::WriteGame(path, game, values, options) != gamedata::WriteResult::Ok)
      state.SkipWithError("save");
  }
}
BENCHMARK(BM_SaveGuarded)->Arg(0)->Arg(1)->UseRealTime();

// The backup made before the first write of an opening.
void BM_KeepBackup(benchmark::State& state) {
  BenchDir dir(state.range(0) == 0 ? NoDiskBase() : "/tmp");
  const std::string path = dir.Put("GAME1.SAV", fixtures::BuildGame(FullGame()).bytes);
  for (auto _ : state) {
    if (gamedata::KeepBackup(path) != 0) state.SkipWithError("backup");
  }
}
BENCHMARK(BM_KeepBackup)->Arg(0)->Arg(1)->UseRealTime();

void BM_LoadEquipmentTable1000(benchmark::State& state) {
  BenchDir dir;
  const std::string path =
      dir.Put("MAGEQUIP.DAT", fixtures::BuildEquipmentTable(fixtures::NumberedTypes(1000)));
  for (auto _ : state) {
    gamedata::TEquipmentTable table;
    if (gamedata::ReadEquipmentTable(path, table) != 0) state.SkipWithError("load");
    benchmark::DoNotOptimize(table.Keys.data());
  }
}
BENCHMARK(BM_LoadEquipmentTable1000);

}  // namespace
