// Loading and patching a saved game; loading an equipment table of 1000 types.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "fixtures/Builder.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/ReadGame.h"
#include "gamedata/WriteGame.h"

namespace {

// A scratch directory for the run, removed at the end.
class BenchDir {
 public:
  BenchDir() {
    std::string tmpl = "/tmp/varnok-bench-XXXXXX";
    if (::mkdtemp(tmpl.data())) path_ = tmpl;
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string Put(const std::string& name, const fixtures::Bytes& bytes) const {
    fixtures::WriteFileBytes(path_ + "/" + name, bytes);
    return path_ + "/" + name;
  }

 private:
  std::string path_;
};

// A game of about 100 KB with a full unit table.
fixtures::GameSpec TypicalGame() {
  fixtures::GameSpec g;
  g.mapDim1 = 60;
  g.mapDim2 = 70;
  g.auxCount = 40;
  for (int r = 0; r < 200; ++r) {
    fixtures::UnitSpec u;
    u.record = r;
    u.name = "Unit " + std::to_string(r);
    g.units.push_back(u);
  }
  return g;
}

void BM_LoadGame(benchmark::State& state) {
  BenchDir dir;
  const std::string path = dir.Put("GAME1.SAV", fixtures::BuildGame(TypicalGame()).bytes);
  gamedata::TSavedGame game;
  for (auto _ : state) {
    if (gamedata::ReadGame(path, game).Status != gamedata::LoadStatus::Ok) state.SkipWithError("load");
    benchmark::DoNotOptimize(game.Rosters[0].data());
  }
}
BENCHMARK(BM_LoadGame);

void BM_WriteGame(benchmark::State& state) {
  BenchDir dir;
  const std::string path = dir.Put("GAME1.SAV", fixtures::BuildGame(TypicalGame()).bytes);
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
