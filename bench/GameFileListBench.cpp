// The file dialog's listing of a directory of 10,000 saved games, each
// opened for its title, against a plain loop doing the same calls: read the
// directory, open each file, take its status, read 29 bytes, close; and the
// listing of a directory of more games than it holds.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchDir.h"
#include "filedialogs/GameFileListing.h"

namespace {

constexpr int kGames = 10000;

// count saved games, GAME0.SAV on, in a scratch directory made on first use
// and removed at exit.
const std::string& GamesDir(int count = kGames) {
  static std::map<int, BenchDir> dirs;
  const auto [at, made] = dirs.try_emplace(count);
  const std::string& dir = at->second.Path();
  if (!made) return dir;
  std::string bytes = "A game title";
  bytes.resize(29, '\0');
  bytes += std::string(100, 'x');
  for (int i = 0; i < count; ++i) {
    const std::string name = dir + "/GAME" + std::to_string(i) + ".SAV";
    const int fd = ::open(name.c_str(), O_CREAT | O_WRONLY, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    ::close(fd);
  }
  return dir;
}

// One listing a run of a directory of `games` saved games, of which it
// lists `listed`.
void ListGames(benchmark::State& state, int games, std::size_t listed) {
  const std::string wildcard = GamesDir(games) + "/*.SAV";
  for (auto _ : state) {
    const filedialogs::TGameFileListing listing = filedialogs::ListGameFiles(wildcard);
    if (listing.files->Count() != listed + 1) state.SkipWithError("not every game listed");
    benchmark::DoNotOptimize(listing.files.get());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(listed));
}

void BM_ListGameFilesWithTitles(benchmark::State& state) { ListGames(state, kGames, kGames); }
BENCHMARK(BM_ListGameFilesWithTitles)->Unit(benchmark::kMillisecond);

// 50,000 saved games, of which the listing reads the first 16,380 it finds
// (names of nine digits among them, alike in their first eight bytes).
void BM_ListGameFilesAtTheCap(benchmark::State& state) { ListGames(state, 50000, filedialogs::kMaxFileEntries); }
BENCHMARK(BM_ListGameFilesAtTheCap)->Unit(benchmark::kMillisecond);

void BM_PlainOpenReadLoop(benchmark::State& state) {
  char title[29];
  for (auto _ : state) {
    DIR* d = ::opendir(GamesDir().c_str());
    std::size_t n = 0;
    while (const dirent* e = ::readdir(d)) {
      if (e->d_name[0] == '.') continue;
      const int fd = ::openat(::dirfd(d), e->d_name, O_RDWR | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) continue;
      struct stat st;
      n += ::fstat(fd, &st) == 0 && ::read(fd, title, sizeof title) == static_cast<ssize_t>(sizeof title);
      ::close(fd);
    }
    ::closedir(d);
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * kGames);
}
BENCHMARK(BM_PlainOpenReadLoop)->Unit(benchmark::kMillisecond);

}  // namespace
