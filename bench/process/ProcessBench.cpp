// Varnok measured as a user gets it: whole processes on a pseudo-terminal,
// each case in interleaved pairs with its baseline, medians and the ratios
// of the pairs with their spread, printed as a Markdown table.
//
// Usage: varnok_procbench --varnok PATH --mkdemo PATH [--base PATH]
//                         [--pairs N] [--files N,N...]
// The baselines (bare_curses_c, bare_curses_cxx, listing_loop) are taken
// from this program's own directory. --base names an earlier build of
// varnok, the baseline of the roster keys.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Cases.h"
#include "Stats.h"

namespace fs = std::filesystem;
using namespace procbench;

namespace {

// base may stay empty, which leaves out the roster keys; varnok and mkdemo are required by Parse.
struct Options {
  std::string varnok, base, mkdemo;
  int pairs = 21;
  std::vector<int> files = {10000, 50000};
};

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: varnok_procbench --varnok PATH --mkdemo PATH [--base PATH] [--pairs N] [--files N,N...]\n");
  std::exit(2);
}

// Options come in pairs of name and value, so a name without a value ends in Usage. Paths are made
// absolute because the children change directory before they exec, and because a relative symlink
// target in Install would be resolved from the link's own directory.
Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) Usage();
    const std::string v = argv[++i];
    if (a == "--varnok") o.varnok = fs::absolute(v);
    else if (a == "--base") o.base = fs::absolute(v);
    else if (a == "--mkdemo") o.mkdemo = fs::absolute(v);
    else if (a == "--pairs") o.pairs = std::atoi(v.c_str());
    else if (a == "--files") {
      o.files.clear();
      for (std::size_t at = 0; at < v.size();) {
        std::size_t comma = v.find(',', at);
        // Without a further comma, comma is npos and the oversized length is cut at the end of v.
        // For 10,20 the first pass takes two characters from 0 and moves at to 3; the second takes
        // the rest, 20.
        o.files.push_back(std::atoi(v.substr(at, comma - at).c_str()));
        at = comma == std::string::npos ? v.size() : comma + 1;
      }
    } else Usage();
  }
  if (o.varnok.empty() || o.mkdemo.empty() || o.pairs < 1) Usage();
  return o;
}

// The program linked into dir with a VARNOK.CFG beside it naming the table.
std::string Install(const std::string& program, const fs::path& dir, const fs::path& table) {
  fs::create_directories(dir);
  // Throws if the link already exists, so each build needs a directory of its own.
  fs::create_symlink(program, dir / "varnok");
  std::ofstream(dir / "VARNOK.CFG", std::ios::binary) << table.string() << "\r\n";
  return dir / "varnok";
}

// count saved games of 64 bytes, each with its title in the first 29.
void WriteSavedGames(const fs::path& dir, int count) {
  fs::create_directories(dir);
  for (int i = 0; i < count; ++i) {
    std::string bytes(64, '\0');
    const std::string title = "Campaign: Game " + std::to_string(i);
    // Replaces as many bytes as the title has, so the size stays 64: Game 49999 gives a title of
    // 20 characters and zeros after it.
    bytes.replace(0, title.size(), title);
    std::ofstream(dir / ("GAME" + std::to_string(i) + ".SAV"), std::ios::binary) << bytes;
  }
}

// GAME1.SAV of dir as a later turn might leave it: the morale of its first
// ten unit records and player 1's gold changed, written as next to it.
void WriteLaterTurn(const fs::path& dir, const std::string& next) {
  std::ifstream in(dir / "GAME1.SAV", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto u16 = [&](std::size_t at) {
    // Low byte first; without the unsigned casts a byte of 0x80 or more would be sign-extended and
    // spoil the offsets below.
    return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  // Each position depends on the sizes before it. With 10 by 10 cells, auxPos is 139 + 1900 =
  // 2039; a count of 2 there puts units at 2039 + 2 + 60 = 2101 and gold at 2101 + 15400 + 200 +
  // 14 = 17715.
  const std::size_t cells = u16(31) * u16(33), auxPos = 139 + 19 * cells;
  const std::size_t units = auxPos + 2 + 30 * u16(auxPos), gold = units + 15400 + 2 * cells + 14;
  for (std::size_t r = 0; r < 10; ++r) bytes[units + 77 * r + 51] = static_cast<char>(40 + r);
  // Adding 7 to one byte changes it whatever it held, as it wraps at 256.
  bytes[gold] = static_cast<char>(bytes[gold] + 7);
  std::ofstream(dir / next, std::ios::binary) << bytes;
}

// Entries at the same index of program and baseline come from the same pair, which is what a ratio
// per pair needs.
struct Measured {
  Pairs wall, cpu;
  bool ok = true;
};

// Runs pairs of (program, baseline), the order alternating from pair to pair.
Measured Interleave(int pairs, const std::function<Run()>& program, const std::function<Run()>& baseline) {
  Measured m;
  for (int i = 0; i < pairs; ++i) {
    Run a, b;
    // Pair 0 runs the program first, pair 1 the baseline, so a steady drift of the machine does
    // not favour one side.
    if (i % 2 == 0) {
      a = program();
      b = baseline();
    } else {
      b = baseline();
      a = program();
    }
    // One failed run ends the case; the pairs gathered so far stay in m, but Row prints only the
    // failure.
    if (!a.ok || !b.ok) {
      m.ok = false;
      return m;
    }
    m.wall.program.push_back(a.wall);
    m.wall.baseline.push_back(b.wall);
    m.cpu.program.push_back(a.cpu);
    m.cpu.baseline.push_back(b.cpu);
  }
  return m;
}

void Row(const std::string& what, const std::string& baseline, const Measured& m, bool wall, bool cpu) {
  // Checked first because a failed case may have no values to take a median of.
  if (!m.ok) {
    std::printf("| %s | %s | failed | | |\n", what.c_str(), baseline.c_str());
    std::fflush(stdout);
    return;
  }
  std::string times, ratios;
  if (wall) {
    times += "wall " + Duration(Median(m.wall.program)) + " against " + Duration(Median(m.wall.baseline));
    ratios += "wall " + m.wall.Ratio();
  }
  if (cpu) {
    if (wall) times += "; ", ratios += "; ";
    times += "CPU " + Duration(Median(m.cpu.program)) + " against " + Duration(Median(m.cpu.baseline));
    ratios += "CPU " + m.cpu.Ratio();
  }
  std::printf("| %s | %s | %s | %s |\n", what.c_str(), baseline.c_str(), ratios.c_str(), times.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  // Resolved through the running executable, so the baselines are found from any working
  // directory.
  const fs::path self = fs::canonical("/proc/self/exe").parent_path();
  const std::string bareC = self / "bare_curses_c", bareCxx = self / "bare_curses_cxx", loop = self / "listing_loop";

  std::string scratchText = (fs::temp_directory_path() / "varnok-procbench-XXXXXX").string();
  // mkdtemp writes the final name over the X's in scratchText, so scratch is built only
  // afterwards.
  if (::mkdtemp(scratchText.data()) == nullptr) return 1;
  const fs::path scratch = scratchText;
  const fs::path demo = scratch / "demo";
  if (std::system((o.mkdemo + " " + demo.string() + " >/dev/null").c_str()) != 0) return 1;
  const fs::path table = demo / "MAGEQUIP.DAT";
  const std::string varnok = Install(o.varnok, scratch / "bin", table);
  const std::string base = o.base.empty() ? "" : Install(o.base, scratch / "base", table);

  std::printf("Whole processes on an 80x25 xterm-256color pty, %d interleaved pairs; ratio: median of the "
              "pairs (middle half)\n\n",
              o.pairs);
  std::printf("| what | baseline in the same run | ratio | medians |\n| --- | --- | --- | --- |\n");
  std::fflush(stdout);

  const auto bare = [&](const std::string& program) {
    // program is copied because the returned closure outlives this call's parameter; demo lives
    // until main ends.
    return [&, program] { return StartToFrame({program}, demo, "bare curses ready", "q"); };
  };
  const auto game3 = [&] { return StartToFrame({varnok, "3"}, demo, kVarnokFrameDone, "\x1bx"); };
  Row("`varnok 3`: start to the first frame", "bare C++ ncursesw program", Interleave(o.pairs, game3, bare(bareCxx)),
      true, true);
  Row("the same", "bare C ncursesw program", Interleave(o.pairs, game3, bare(bareC)), true, true);
  // Empty end keys mean SIGTERM, and StartToFrame does not look at the exit status, so this end
  // still counts as ok.
  const auto open = [&] { return StartToFrame({varnok}, demo, kVarnokFrameDone, ""); };
  Row("`varnok`: start to the Open dialog drawn", "bare C ncursesw program", Interleave(o.pairs, open, bare(bareC)),
      true, false);

  // The commands without a screen, each against the program's own shortest
  // run, standard output to a file as a script would send it.
  const std::string written = scratch / "written";
  const auto version = [&] { return StartToEnd({varnok, "--version"}, demo, 0, written); };
  const auto command = [&](std::vector<std::string> args, int status) {
    // args becomes the full argv, with the program's path first as execv needs it.
    args.insert(args.begin(), varnok);
    return [&, args, status] { return StartToEnd(args, demo, status, written); };
  };
  Row("`varnok --report GAME3.SAV >file`, start to end", "`varnok --version >file`",
      Interleave(o.pairs, command({"--report", "GAME3.SAV"}, 0), version), true, true);
  Row("`varnok --json GAME3.SAV >file`, start to end", "`varnok --version >file`",
      Interleave(o.pairs, command({"--json", "GAME3.SAV"}, 0), version), true, true);
  // Needed before the next row, which reads TURN2.SAV; the rows above ran without that file in
  // demo.
  WriteLaterTurn(demo, "TURN2.SAV");
  Row("`varnok --diff GAME1.SAV TURN2.SAV >file` (11 fields differ: status 1), start to end", "`varnok --version >file`",
      Interleave(o.pairs, command({"--diff", "GAME1.SAV", "TURN2.SAV"}, 1), version), true, true);
  Row("`varnok --diff GAME1.SAV GAME3.SAV >file` (two other games: 3,000 lines), start to end", "`varnok --version >file`",
      Interleave(o.pairs, command({"--diff", "GAME1.SAV", "GAME3.SAV"}, 1), version), true, true);

  if (!base.empty()) {
    constexpr int kKeys = 200;
    Measured keys;
    Pairs writes, bytes, frames;
    for (int i = 0; i < o.pairs && keys.ok; ++i) {
      Run a = RosterKeys(varnok, demo, kKeys), b = RosterKeys(base, demo, kKeys);
      // A failed pair is still stored below, but it ends the loop and keys.ok then holds back the
      // medians.
      keys.ok = a.ok && b.ok;
      keys.cpu.program.push_back(a.cpu);
      keys.cpu.baseline.push_back(b.cpu);
      writes.program.push_back(a.writesPerKey);
      writes.baseline.push_back(b.writesPerKey);
      bytes.program.push_back(a.bytesPerKey);
      bytes.baseline.push_back(b.bytesPerKey);
      frames.program.push_back(a.frameBytes);
      frames.baseline.push_back(b.frameBytes);
    }
    // wall stays empty in keys, so it must not be asked for here.
    Row("a Down or Up key in the roster (200 keys), CPU per key", "the --base build", keys, false, true);
    if (keys.ok) {
      std::printf("| the same, write calls per key | the --base build | %.1f against %.1f | |\n",
                  Median(writes.program), Median(writes.baseline));
      std::printf("| terminal bytes per key | the --base build | %.0f against %.0f | |\n", Median(bytes.program),
                  Median(bytes.baseline));
      std::printf("| terminal bytes from the start to the first frame | the --base build | %.0f against %.0f | |\n",
                  Median(frames.program), Median(frames.baseline));
    }
  }

  for (int count : o.files) {
    const fs::path games = scratch / ("games" + std::to_string(count));
    WriteSavedGames(games, count);
    constexpr int kCap = 16380;  // what the dialog lists; the loop reads as many
    // A count of 50000 is written in full but gives the loop a limit of 16380; 10000 stays 10000.
    const std::string limit = std::to_string(count > kCap ? kCap : count);
    const auto dialog = [&] { return StartToFrame({varnok}, games, kVarnokFrameDone, ""); };
    // listing_loop exits with 1 when it has read no file, so a count of 0 makes this row fail.
    const auto plain = [&] { return StartToEnd({loop, games.string(), limit}, games); };
    Row("Open dialog over " + std::to_string(count) + " saved games", "the loop over the " + limit + " files listed",
        Interleave(o.pairs, dialog, plain), true, true);
    // Removed before the next count, so only one set of games is on disk at a time.
    fs::remove_all(games);
  }
  fs::remove_all(scratch);
  return 0;
}
