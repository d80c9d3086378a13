/*
 * Exercises writing a file beside its target under a temporary name and renaming it into place.
 * Injected faults are state shared by the process, so the fixture clears them around each test; a
 * test then arms a fault, calls WriteNewFile and judges the result by what lies on disk. One test
 * records the steps of a good run and fails them one at a time, and another kills a child process
 * midway to look at the file it leaves. Comparing the complete set of directory names is what
 * shows a leftover temporary file.
 */
#include "platform/system/NewFile.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/Fault.h"
#include "support/FaultSteps.h"
#include "support/TempDir.h"
#include "support/Root.h"

namespace sys {
namespace {

const std::vector<std::uint8_t> kBytes{'n', 'e', 'w'};

// A set makes the comparison independent of the order the directory is read in. Names starting
// with a dot are listed too, so a forgotten temporary file shows up.
std::set<std::string> Names(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// Uses lstat, so a link would report itself and not its target. A failed lstat fails the test but
// does not stop it, and the caller then gets the zeroed struct.
struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

class NewFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearFaults(); }
  void TearDown() override { ClearFaults(); }
  test::TempDir dir_;
};

TEST_F(NewFileTest, TheFileGetsItsModeAndOwnerAndReplacesTheName) {
  // Giving a file to the unrelated ids 4321 and 8765 takes root's rights.
  if (!test::IsRoot()) GTEST_SKIP() << test::kNeedsRoot;
  const std::string target = dir_.Write("GAME.SAV.bak", "old");
  NewFileOptions options;
  options.Mode = 04640;  // setuid is never given
  options.Owner = 4321;
  options.Group = 8765;
  const NewFileResult r = WriteNewFile(target, kBytes, options);
  ASSERT_EQ(r.Error, ioOK);
  EXPECT_TRUE(r.Placed);
  EXPECT_EQ(test::TempDir::Read(target), "new");
  const struct stat st = StatOf(target);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 8765u);
  // The inode reported for the written file must be the one now found under the name: the rename
  // carries the temporary file's inode over.
  EXPECT_EQ(r.Written.Inode, st.st_ino);
  EXPECT_EQ(r.Written.Size, 3u);
  EXPECT_EQ(Names(dir_.Path()), std::set<std::string>{"GAME.SAV.bak"});
}

TEST_F(NewFileTest, StepsComeInTheOrderThatKeepsTheNameWholeOrAsItWas) {
  const std::string target = dir_ / "NEW.SAV";
  NewFileOptions options;
  options.Owner = ::geteuid();  // the owner step runs for anyone
  const std::vector<test::FaultStep> steps =
      test::StepsOf([&] { ASSERT_EQ(WriteNewFile(target, kBytes, options).Error, ioOK); });
  // Guards steps.front() below. The ASSERT inside the lambda leaves only the lambda, so a failed
  // write does not end this test by itself.
  ASSERT_FALSE(steps.empty());
  // Everything happens to the temporary file, by its descriptor, until it
  // is renamed onto the name; then the directory is flushed.
  const std::string temporary = steps.front().path;
  EXPECT_EQ(steps.front().op, FaultOp::Open);
  EXPECT_EQ(std::filesystem::path(temporary).parent_path(), dir_.Path());
  std::vector<FaultOp> order;
  for (const test::FaultStep& s : steps) {
    // Appended before the checks below, so order.size() equals steps.size() only on the last step.
    // That tells the directory's flush, ninth of nine, from the file's own flush, which is fifth.
    order.push_back(s.op);
    if (s.op == FaultOp::Rename) {
      EXPECT_EQ(s.path, target);
    } else if (s.op == FaultOp::Flush && order.size() == steps.size()) {
      EXPECT_EQ(s.path, dir_.Path());
    } else {
      EXPECT_EQ(s.path, temporary) << test::OpName(s.op);
    }
  }
  // The owner is set before the mode, so the final permissions are not granted while the file has
  // another owner. The contents are flushed before the rename, so the name cannot come to stand
  // for data not yet flushed.
  EXPECT_EQ(order, (std::vector<FaultOp>{FaultOp::Open, FaultOp::Write, FaultOp::Owner, FaultOp::Mode, FaultOp::Flush,
                                         FaultOp::Seek, FaultOp::Close, FaultOp::Rename, FaultOp::Flush}));

  // Failed before the rename: the name holds what it held, nothing is left.
  // The directory's flush after it: the file is in place and it is said.
  dir_.Write("NEW.SAV", "old");
  for (const test::FaultStep& step : steps) {
    SCOPED_TRACE(testing::Message() << test::OpName(step.op) << " #" << step.nth);
    dir_.Write("NEW.SAV", "old");
    ClearFaults();
    // The fault is armed for the nth call of its own operation, which is how the two flushes are
    // failed separately.
    InjectFault(step.op, step.nth, ioWriteError);
    const NewFileResult r = WriteNewFile(target, kBytes, options);
    ClearFaults();
    EXPECT_EQ(r.Error, ioWriteError);
    // Compares addresses, so the loop variable has to stay a reference into steps; a copy would
    // never match.
    const bool last = &step == &steps.back();
    EXPECT_EQ(r.Placed, last);
    EXPECT_EQ(test::TempDir::Read(target), last ? "new" : "old");
    EXPECT_EQ(Names(dir_.Path()), std::set<std::string>{"NEW.SAV"});
  }
}

TEST_F(NewFileTest, WhileWrittenTheTemporaryFileIsPrivate) {
  const std::string target = dir_ / "GAME.SAV.bak";
  NewFileOptions options;
  options.Mode = 0644;
  // The body runs in a child process: the armed fault and the kill do not touch this one, but the
  // files stay on disk to be examined. Reaching _Exit(0) means the fault did not fire, and the
  // exit check fails.
  EXPECT_EXIT(
      {
        InjectFault(FaultOp::Rename, 1, kKillProcess);
        WriteNewFile(target, kBytes, options);
        std::_Exit(0);
      },
      testing::KilledBySignal(SIGKILL), "");
  const std::set<std::string> names = Names(dir_.Path());
  ASSERT_EQ(names.size(), 1u);
  const std::string temporary = *names.begin();
  EXPECT_TRUE(temporary.starts_with(".varnok-")) << temporary;
  // The mode is the final one only once the file is complete; the name is
  // never one a neighbour could have planted ahead.
  EXPECT_EQ(StatOf(dir_ / temporary).st_mode & 07777, 0644u);
  // Killed at the first write this time, before the mode step, so the second leftover still has
  // the permissions it was created with.
  EXPECT_EXIT(
      {
        InjectFault(FaultOp::Write, 1, kKillProcess);
        WriteNewFile(target, kBytes, options);
        std::_Exit(0);
      },
      testing::KilledBySignal(SIGKILL), "");
  std::set<std::string> now = Names(dir_.Path());
  // The first child's leftover is still there; without it, only the second child's file remains.
  now.erase(temporary);
  ASSERT_EQ(now.size(), 1u);
  EXPECT_NE(*now.begin(), temporary);
  EXPECT_EQ(StatOf(dir_ / *now.begin()).st_mode & 07777, 0600u);
}

TEST_F(NewFileTest, ATakenTemporaryNameIsPassedOver) {
  const std::string target = dir_ / "NEW.SAV";
  InjectFault(FaultOp::Open, 1, ioFileExists);
  ASSERT_EQ(WriteNewFile(target, kBytes, NewFileOptions{}).Error, ioOK);
  // Two opens: the one refused as taken and the one that succeeded under another name.
  EXPECT_EQ(FaultCalls(FaultOp::Open), 2);
  EXPECT_EQ(Names(dir_.Path()), std::set<std::string>{"NEW.SAV"});
}

TEST_F(NewFileTest, ANameThatIsALinkIsReplacedOrRefusedNeverFollowed) {
  const std::string outside = dir_.Write("OUT/FILE", "theirs");
  const std::string link = dir_ / "LINK";
  std::filesystem::create_symlink(outside, link);
  const std::string dangling = dir_ / "DANGLING";
  std::filesystem::create_symlink(dir_ / "OUT/NOTHERE", dangling);
  NewFileOptions keep;
  keep.Replace = false;
  // The dangling link is the harder case: a check that followed it would find no file, and
  // creating through it would make OUT/NOTHERE.
  for (const std::string& name : {link, dangling}) {
    SCOPED_TRACE(name);
    const NewFileResult r = WriteNewFile(name, kBytes, keep);
    EXPECT_EQ(r.Error, ioFileExists);
    EXPECT_FALSE(r.Placed);
    EXPECT_TRUE(std::filesystem::is_symlink(name));
  }
  EXPECT_EQ(Names(dir_ / "OUT"), std::set<std::string>{"FILE"});
  // Replacing, the link itself gives way to the new file.
  ASSERT_EQ(WriteNewFile(link, kBytes, NewFileOptions{}).Error, ioOK);
  EXPECT_FALSE(std::filesystem::is_symlink(link));
  EXPECT_EQ(test::TempDir::Read(link), "new");
  EXPECT_EQ(test::TempDir::Read(outside), "theirs");
  EXPECT_EQ(Names(dir_.Path()), (std::set<std::string>{"DANGLING", "LINK", "OUT"}));
}

}  // namespace
}  // namespace sys
