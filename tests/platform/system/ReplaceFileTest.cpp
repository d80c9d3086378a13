/*
 * Tests replacing a file's contents when the target may be a link, a special file, a directory or
 * absent. Each test works in its own temporary directory and checks the returned error, the state
 * of the target and the number of directory entries, which would give away a leftover temporary
 * file. The mode passed to ReplaceFile matters only when the target does not exist yet.
 */
#include "platform/system/ReplaceFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/Fault.h"
#include "platform/system/FileIdentity.h"
#include "support/TempDir.h"
#include "support/Root.h"

namespace sys {
namespace {

const std::vector<std::uint8_t> kBytes{'n', 'e', 'w'};

TEST(ReplaceFile, ThroughALinkTheFileItNamesIsReplacedAndTheLinkStays) {
  test::TempDir dir;
  const std::string real = dir.Write("OTHER/REAL", "old");
  ::chmod(real.c_str(), 0640);
  const std::string link = dir / "LINK";
  std::filesystem::create_symlink(real, link);
  // The 0600 given here must not show in the result: the existing file has 0640 and keeps it.
  const NewFileResult r = ReplaceFile(link, kBytes, 0600);
  ASSERT_EQ(r.Error, ioOK);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(test::TempDir::Read(real), "new");
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(r.Written.Inode, st.st_ino);
  // Nothing is left behind in either directory.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "OTHER"), {}), 1);
  // Two entries, the OTHER directory and LINK.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

TEST(ReplaceFile, RefusesWhatCannotHoldTheFile) {
  test::TempDir dir;
  // A plain open of a pipe for writing blocks until a reader appears, so the refusal has to come
  // without waiting for one.
  ASSERT_EQ(::mkfifo((dir / "PIPE").c_str(), 0644), 0);
  dir.MakeDir("SUB");
  std::filesystem::create_symlink("MISSING", dir / "DEAD");
  // A link to itself never resolves, and this is reported as a path not found. DEAD resolves to a
  // missing name and gives a file not found, and the missing file is not created.
  std::filesystem::create_symlink("LOOP", dir / "LOOP");
  struct Case {
    std::string target;
    int error;
  } const cases[] = {
      {dir / "PIPE", ioAccessDenied},
      {"/dev/null", ioAccessDenied},
      {dir / "SUB", ioAccessDenied},
      {dir / "NODIR/NEW", ioPathNotFound},
      {dir / "DEAD", ioFileNotFound},
      {dir / "LOOP", ioPathNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(ReplaceFile(c.target, kBytes, 0600).Error, c.error);
  }
  // Four entries: PIPE, SUB, DEAD and LOOP. Neither MISSING nor NODIR was made on the way.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 4);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "DEAD"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "LOOP"));
}

TEST(ReplaceFile, AReplacedFileKeepsItsBitsAndOwnerANewOneTakesTheGivenBits) {
  if (!test::IsRoot()) GTEST_SKIP() << test::kNeedsRoot;
  test::TempDir dir;
  const std::string old = dir.Write("OLD.SAV", "old");
  ASSERT_EQ(::chmod(old.c_str(), 06750), 0);
  ASSERT_EQ(::chown(old.c_str(), 4321, 8765), 0);
  ASSERT_EQ(ReplaceFile(old, kBytes, 0600).Error, ioOK);
  struct stat st {};
  ASSERT_EQ(::stat(old.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0750u);  // never setuid or setgid
  EXPECT_EQ(st.st_uid, 4321u);           // as root, the owner is kept
  EXPECT_EQ(st.st_gid, 8765u);
  // No file stands here yet, so there is no mode or owner to carry over: the given 0640 applies,
  // and the file belongs to the effective user.
  const std::string fresh = dir / "NEW.SAV";
  ASSERT_EQ(ReplaceFile(fresh, kBytes, 0640).Error, ioOK);
  ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_uid, ::geteuid());
}

TEST(ReplaceFile, AnOwnerThatCannotBeKeptReplacesNothing) {
  test::TempDir dir;
  const std::string old = dir.Write("OLD.SAV", "old");
  ClearFaults();
  // The owner step runs even when the file already belongs to the caller, so this fault is reached
  // without root. It comes before the rename, which is why the old contents survive.
  InjectFault(FaultOp::Owner, 1, ioAccessDenied);
  const NewFileResult r = ReplaceFile(old, kBytes, 0600);
  ClearFaults();
  EXPECT_EQ(r.Error, ioAccessDenied);
  EXPECT_FALSE(r.Placed);
  EXPECT_EQ(test::TempDir::Read(old), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

}  // namespace
}  // namespace sys
