/*
 * Checks CopyFileReplacing and SameFile on real files in a temporary directory that each test
 * makes for itself. The copy tests compare the returned io code and then look at the disk, to see
 * which name got the bytes, whether a link is still a link and how many entries are left. The last
 * test gives one file several names and asks whether they are taken for the same file.
 */
#include "platform/system/FileCopy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/system/File.h"
#include "support/TempDir.h"

namespace sys {
namespace {

TEST(FileCopy, ThroughALinkTheFileItNamesIsReplacedAndTheLinkStays) {
  test::TempDir dir;
  const std::string source = dir.Write("SOURCE", "new bytes");
  const std::string real = dir.Write("OTHER/REAL", "old");
  const std::string link = dir / "LINK";
  std::filesystem::create_symlink(real, link);
  ASSERT_EQ(CopyFileReplacing(source, link), ioOK);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(test::TempDir::Read(real), "new bytes");
  // Nothing is left behind in either directory.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "OTHER"), {}), 1);
  // SOURCE, OTHER and LINK make three; a leftover temporary file would be a fourth.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 3);
}

TEST(FileCopy, RefusesWhatCannotHoldTheCopy) {
  test::TempDir dir;
  const std::string source = dir.Write("SOURCE", "bytes");
  ASSERT_EQ(::mkfifo((dir / "PIPE").c_str(), 0644), 0);
  dir.MakeDir("SUB");
  struct Case {
    std::string source, target;
    int error;
  } const cases[] = {
      {source, dir / "PIPE", ioAccessDenied},
      {source, "/dev/null", ioAccessDenied},
      {source, dir / "SUB", ioAccessDenied},
      {dir / "MISSING", dir / "NEW", ioFileNotFound},
      {source, dir / "NODIR/NEW", ioPathNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(CopyFileReplacing(c.source, c.target), c.error);
  }
  // NEW was the target of the copy whose source is missing; that failure must not leave an empty
  // target behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "NEW"));
}

TEST(FileCopy, SameFileFollowsLinksAndSpellings) {
  test::TempDir dir;
  const std::string a = dir.Write("A", "x");
  // Same content as A, so comparing bytes could not tell the two apart.
  dir.Write("B", "x");
  ASSERT_EQ(::link(a.c_str(), (dir / "HARD").c_str()), 0);
  std::filesystem::create_symlink(a, dir / "SOFT");
  EXPECT_TRUE(SameFile(a, dir / "HARD"));
  EXPECT_TRUE(SameFile(a, dir / "SOFT"));
  EXPECT_TRUE(SameFile(a, dir / "./A"));
  EXPECT_FALSE(SameFile(a, dir / "B"));
  EXPECT_FALSE(SameFile(a, dir / "MISSING"));
}

}  // namespace
}  // namespace sys
