// The cost of a save of a one-byte change on a disk file system, side by
// side with what the disk itself asks for such a change: a positioned write
// of one byte and one flush. Each iteration makes one of each, in turn, so
// that both see the same disk; the counters give their mean times and the
// ratio, the label the file system the scratch directory (beside this
// program, in the build tree, never on tmpfs) lives on. Arg 0 is the first
// save of an opening (with the backup), arg 1 a later one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "BenchDir.h"
#include "app/SafeSave.h"
#include "common/AppState.h"
#include "fixtures/Builder.h"
#include "gamedata/ReadGame.h"
#include "gamedata/SavedGame.h"

namespace {

std::string FileSystemName(const std::string& dir) {
  struct statfs fs {};
  if (::statfs(dir.c_str(), &fs) != 0) return "unknown file system";
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53: return "ext4";
    case 0x58465342: return "xfs";
    case 0x9123683E: return "btrfs";
    case 0x01021994: return "tmpfs (no disk: the ratio means nothing)";
    case 0x794C7630: return "overlayfs";
    default: return "file system 0x" + [&] {
      char hex[17];
      std::snprintf(hex, sizeof hex, "%lx", static_cast<unsigned long>(fs.f_type));
      return std::string(hex);
    }();
  }
}

// A game of about 100 KB.
fixtures::Bytes Game() {
  fixtures::GameSpec g;
  g.mapDim1 = 60;
  g.mapDim2 = 70;
  g.auxCount = 40;
  return fixtures::BuildGame(g).bytes;
}

gamedata::GameWideValues ValuesOf(const gamedata::TSavedGame& game) {
  gamedata::GameWideValues v;
  v.Title = game.GameTitle;
  v.Turn = game.CurrentTurn;
  v.GoldP1 = game.GoldP1;
  v.GoldP2 = game.GoldP2;
  v.DifficultyLevel = game.DifficultyLevel;
  v.DifficultyGold = game.DifficultyGold;
  return v;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_SaveOneByteAgainstBareWrite(benchmark::State& state) {
  const bool firstSave = state.range(0) == 0;
  // Beside the benchmark program, on the disk it was built on.
  BenchDir dir(std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
  const fixtures::Bytes bytes = Game();
  const std::string bare = dir.Path() + "/BARE.SAV";
  common::GameFileName = dir.Path() + "/GAME1.SAV";
  fixtures::WriteFileBytes(bare, bytes);
  fixtures::WriteFileBytes(common::GameFileName, bytes);
  const int bareFd = ::open(bare.c_str(), O_RDWR | O_CLOEXEC);
  gamedata::TSavedGame& game = gamedata::SavedGame;
  if (bareFd < 0 || gamedata::ReadGame(common::GameFileName, game).Status != gamedata::LoadStatus::Ok) {
    state.SkipWithError("set-up");
    return;
  }
  const gamedata::GameWideValues values = ValuesOf(game);
  // The first save also rewrites what the game left behind the title's end.
  if (!app::SaveOpenGame(values)) state.SkipWithError("save");

  double bareTime = 0;
  double saveTime = 0;
  std::uint8_t b = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    ++b;
    if (::pwrite(bareFd, &b, 1, 1000) != 1 || ::fsync(bareFd) != 0) state.SkipWithError("bare write");
    const auto t1 = std::chrono::steady_clock::now();
    game.BackupKept = !firstSave;
    game.UnitTable[0].Morale = static_cast<std::uint8_t>(game.UnitTable[0].Morale + 1);
    if (!app::SaveOpenGame(values)) state.SkipWithError("save");
    const auto t2 = std::chrono::steady_clock::now();
    bareTime += Seconds(t1 - t0);
    saveTime += Seconds(t2 - t1);
    state.SetIterationTime(Seconds(t2 - t1));
  }
  ::close(bareFd);
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_ms"] = bareTime / n * 1e3;
  state.counters["save_ms"] = saveTime / n * 1e3;
  state.counters["ratio"] = bareTime > 0 ? saveTime / bareTime : 0;
  state.SetLabel(FileSystemName(dir.Path()) + (firstSave ? ", first save of an opening" : ", later save"));
  gamedata::ResetSavedGame();
  common::GameFileName.clear();
}
BENCHMARK(BM_SaveOneByteAgainstBareWrite)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
