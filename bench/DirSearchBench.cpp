// Listing a directory of 10,000 saved games: FindFiles against the plain
// readdir + fstatat loop it is built on.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/system/DirSearch.h"

namespace {

// Runs the lambda once, on the first call, and returns the same path from then on, so both
// benchmarks list the same directory.
const std::string& GamesDir() {
  static const std::string dir = [] {
    std::string tmpl = "/tmp/varnok-bench-XXXXXX";
    if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
    for (int i = 0; i < 10000; ++i) {
      const std::string name = tmpl + "/GAME" + std::to_string(i) + ".SAV";
      const int fd = ::open(name.c_str(), O_CREAT | O_WRONLY, 0644);
      // Each file stays empty: both listings use only names and status, never contents.
      if (fd >= 0) ::close(fd);
    }
    std::atexit([] { std::filesystem::remove_all(GamesDir()); });
    return tmpl;
  }();
  return dir;
}

void BM_FindFiles(benchmark::State& state) {
  std::vector<sys::DirEntry> found;
  for (auto _ : state) {
    sys::FindFiles(GamesDir(), "*.SAV", sys::faReadOnly | sys::faArchive, &found);
    benchmark::DoNotOptimize(found.data());
  }
  // One iteration counts as 10,000 items, so the reported rate is files per second and not whole
  // listings per second.
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FindFiles)->Unit(benchmark::kMillisecond);

// The loop has no name filter, so it also takes the status of "." and "..": 10,002 entries against
// the 10,000 names that match *.SAV.
void BM_PlainReaddirStat(benchmark::State& state) {
  for (auto _ : state) {
    DIR* d = ::opendir(GamesDir().c_str());
    std::size_t n = 0;
    struct stat st {};
    while (const dirent* e = ::readdir(d)) n += ::fstatat(::dirfd(d), e->d_name, &st, 0) == 0;
    ::closedir(d);
    // Keeps the count observable, so the optimizer can't discard the work that produced it.
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PlainReaddirStat)->Unit(benchmark::kMillisecond);

}  // namespace
