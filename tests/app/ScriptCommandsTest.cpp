// The commands without a screen when reading fails: every read of a run of
// each command, made to fail in turn through the fault seam, ends it with
// status 2 and one line on standard error, nothing on standard output and
// no file written; a failed read of VARNOK.CFG or of the equipment table
// is told with its file and cause, never through the run-time error report.
// A game whose save did not finish is described as it is on the disk, its
// journal told of and left alone.
#include "app/ScriptCommands.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Installation.h"
#include "gamedata/FileSnapshot.h"
#include "gamedata/Journal.h"
#include "platform/system/Fault.h"

namespace {

struct Outcome {
  int status = 0;
  std::string out, err;
};

// Runs varnok with args, its standard output and error in two files.
Outcome RunWith(const apptest::Installation& inst, std::vector<std::string> args) {
  args.insert(args.begin(), "varnok");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string outPath = inst.root + "/out", errPath = inst.root + "/err";
  const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  Outcome o;
  o.status = app::RunScript(static_cast<int>(args.size()), argv.data(), inst.program, {out, err});
  ::close(out);
  ::close(err);
  o.out = inst.ReadFile(outPath);
  o.err = inst.ReadFile(errPath);
  return o;
}

// The files of the installation with their sizes, the outputs left out.
std::vector<std::string> Files(const apptest::Installation& inst) {
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(inst.root)) {
    const std::string name = e.path().filename();
    if (name == "out" || name == "err") continue;
    files.push_back(e.path().string() + (e.is_regular_file() ? " " + std::to_string(e.file_size()) : ""));
  }
  return files;
}

fixtures::GameSpec Game() {
  fixtures::GameSpec spec;
  spec.units = {{0, "First", 3, 4, 2}, {1, "Second", 5, 6, 7}};
  return spec;
}

TEST(ScriptCommands, EveryFailedReadEndsWithStatusTwoAndOneLine) {
  const std::vector<std::vector<std::string>> commands = {
      {"--report", "GAME3.SAV"}, {"--types"}, {"--json", "3"}, {"--diff", "3", "GAME4.SAV"}};
  for (const auto& args : commands) {
    SCOPED_TRACE(args.front());
    apptest::Installation inst;
    inst.Configure();
    inst.WriteGame("GAME3.SAV", Game());
    inst.WriteGame("GAME4.SAV", Game());
    sys::ClearFaults();
    const Outcome clean = RunWith(inst, args);
    ASSERT_LE(clean.status, 1) << clean.err;
    const int reads = sys::FaultCalls(sys::FaultOp::Read);
    ASSERT_GT(reads, 1);
    const std::vector<std::string> before = Files(inst);
    for (int n = 1; n <= reads; ++n) {
      SCOPED_TRACE("read " + std::to_string(n));
      sys::ClearFaults();
      sys::InjectHostFault(sys::FaultOp::Read, n, EIO);
      const Outcome o = RunWith(inst, args);
      EXPECT_EQ(o.status, 2);
      EXPECT_EQ(o.out, "");
      EXPECT_TRUE(o.err.starts_with("varnok: ")) << o.err;
      EXPECT_TRUE(o.err.ends_with(": Input/output error\n")) << o.err;
      EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
      EXPECT_EQ(Files(inst), before);
    }
  }
}

TEST(ScriptCommands, FailedReadsOfTheConfigurationAndTheTableNameTheirFile) {
  apptest::Installation inst;
  inst.Configure();
  inst.WriteGame("GAME3.SAV", Game());
  struct Case {
    sys::FaultOp op;
    int nth;
    int hostError;
    std::string message;
  };
  const Case cases[] = {
      {sys::FaultOp::Read, 1, EIO, "varnok: " + inst.ConfigPath() + ": disk read error: Input/output error\n"},
      {sys::FaultOp::Read, 2, EIO, "varnok: " + inst.TablePath() + ": disk read error: Input/output error\n"},
      {sys::FaultOp::Open, 4, EACCES, "varnok: " + inst.TablePath() + ": file access denied: Permission denied\n"},
      {sys::FaultOp::Read, 3, EIO, "varnok: GAME3.SAV: Error reading file. A read failed: Input/output error\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    sys::ClearFaults();
    sys::InjectHostFault(c.op, c.nth, c.hostError);
    const Outcome o = RunWith(inst, {"--report", "3"});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, c.message);
    EXPECT_EQ(o.out, "");
  }
}

TEST(ScriptCommands, AGameWithAJournalIsDescribedAsOnTheDiskAndTheJournalLeftAlone) {
  apptest::Installation inst;
  inst.Configure();
  const std::string path = inst.WriteGame("GAME3.SAV", Game());
  // A save of a new morale for the first unit got as far as the game.
  const fixtures::Bytes before = fixtures::ReadFileBytes(path);
  const std::uint64_t morale = fixtures::PositionsOf(Game()).unitTablePos + 51;
  fixtures::Bytes after = before;
  after[morale] = 77;
  ASSERT_EQ(gamedata::WriteJournal(path, {{morale, {77}}}, before, gamedata::ContentsDigest(before)), 0);
  fixtures::WriteFileBytes(path, after);
  const std::string journal = inst.ReadFile(gamedata::JournalPath(path));
  const std::vector<std::string> files = Files(inst);

  const Outcome o = RunWith(inst, {"--report", "3"});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err,
            "varnok: GAME3.SAV: a save of it did not finish; described as it is on the disk, its journal left alone\n");
  EXPECT_NE(o.out.find("\nFirst                      0  ---    0   77"), std::string::npos) << o.out;
  EXPECT_EQ(inst.ReadFile(gamedata::JournalPath(path)), journal);
  EXPECT_EQ(fixtures::ReadFileBytes(path), after);
  EXPECT_EQ(Files(inst), files);
}

}  // namespace
