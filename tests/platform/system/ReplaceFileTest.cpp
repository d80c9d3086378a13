#include "platform/system/ReplaceFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/FileIdentity.h"
#include "support/TempDir.h"

namespace sys {
namespace {

const std::vector<std::uint8_t> kBytes{'n', 'e', 'w'};

TEST(ReplaceFile, ThroughALinkTheFileItNamesIsReplacedAndTheLinkStays) {
  test::TempDir dir;
  const std::string real = dir.Write("OTHER/REAL", "old");
  ::chmod(real.c_str(), 0640);
  const std::string link = dir / "LINK";
  std::filesystem::create_symlink(real, link);
  FileIdentity written;
  ASSERT_EQ(ReplaceFile(link, kBytes, &written), ioOK);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(test::TempDir::Read(real), "new");
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(written.Inode, st.st_ino);
  // Nothing is left behind in either directory.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "OTHER"), {}), 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

TEST(ReplaceFile, RefusesWhatCannotHoldTheFile) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "PIPE").c_str(), 0644), 0);
  dir.MakeDir("SUB");
  struct Case {
    std::string target;
    int error;
  } const cases[] = {
      {dir / "PIPE", ioAccessDenied},
      {"/dev/null", ioAccessDenied},
      {dir / "SUB", ioAccessDenied},
      {dir / "NODIR/NEW", ioPathNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(ReplaceFile(c.target, kBytes, nullptr), c.error);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

}  // namespace
}  // namespace sys
