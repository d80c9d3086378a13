// The file dialog's listing of a directory of 10,000 saved games, each
// opened for its title, against a plain loop doing the same opens and
// reads: read the directory, open each file, read 29 bytes, close; and the
// listing of a directory of more games than it holds.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "filedialogs/GameFileListing.h"

namespace {

constexpr int kGames = 10000;

// A scratch directory of count saved games, made once per count and removed
// at exit.
std::string MakeGamesDir(int count) {
  std::string tmpl = "/tmp/varnok-bench-XXXXXX";
  if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
  std::string bytes = "A game title";
  bytes.resize(29, '\0');
  bytes += std::string(100, 'x');
  for (int i = 0; i < count; ++i) {
    const std::string name = tmpl + "/GAME" + std::to_string(i) + ".SAV";
    const int fd = ::open(name.c_str(), O_CREAT | O_WRONLY, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    ::close(fd);
  }
  return tmpl;
}

const std::string& GamesDir() {
  static const std::string dir = [] {
    std::string made = MakeGamesDir(kGames);
    std::atexit([] { std::filesystem::remove_all(GamesDir()); });
    return made;
  }();
  return dir;
}

void BM_ListGameFilesWithTitles(benchmark::State& state) {
  const std::string wildcard = GamesDir() + "/*.SAV";
  for (auto _ : state) {
    const filedialogs::TGameFileListing listing = filedialogs::ListGameFiles(wildcard);
    if (listing.files->Count() != kGames + 1) state.SkipWithError("not every game listed");
    benchmark::DoNotOptimize(listing.files.get());
  }
  state.SetItemsProcessed(state.iterations() * kGames);
}
BENCHMARK(BM_ListGameFilesWithTitles)->Unit(benchmark::kMillisecond);

// 50,000 saved games, of which the listing reads the first 16,380 it finds
// (names of nine digits among them, alike in their first eight bytes).
const std::string& ManyGamesDir() {
  static const std::string dir = [] {
    std::string made = MakeGamesDir(50000);
    std::atexit([] { std::filesystem::remove_all(ManyGamesDir()); });
    return made;
  }();
  return dir;
}

void BM_ListGameFilesAtTheCap(benchmark::State& state) {
  const std::string wildcard = ManyGamesDir() + "/*.SAV";
  for (auto _ : state) {
    const filedialogs::TGameFileListing listing = filedialogs::ListGameFiles(wildcard);
    if (!listing.capped || listing.files->Count() != filedialogs::kMaxFileEntries + 1)
      state.SkipWithError("not capped");
    benchmark::DoNotOptimize(listing.files.get());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(filedialogs::kMaxFileEntries));
}
BENCHMARK(BM_ListGameFilesAtTheCap)->Unit(benchmark::kMillisecond);

void BM_PlainOpenReadLoop(benchmark::State& state) {
  char title[29];
  for (auto _ : state) {
    DIR* d = ::opendir(GamesDir().c_str());
    std::size_t n = 0;
    while (const dirent* e = ::readdir(d)) {
      if (e->d_name[0] == '.') continue;
      const int fd = ::openat(::dirfd(d), e->d_name, O_RDWR);
      if (fd < 0) continue;
      n += ::read(fd, title, sizeof title) == static_cast<ssize_t>(sizeof title);
      ::close(fd);
    }
    ::closedir(d);
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * kGames);
}
BENCHMARK(BM_PlainOpenReadLoop)->Unit(benchmark::kMillisecond);

}  // namespace
