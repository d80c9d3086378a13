// A report to a file is written whole as a new file renamed over the name:
// the old file's other names keep their contents, its permission bits (and
// owner and group) are kept, and any failed step before the rename leaves
// it as it was. Where the directory takes no new file, a file with one name
// is written in place and one with other names is refused.
#include "platform/system/ReportFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/system/FailureCause.h"
#include "platform/system/Fault.h"
#include "platform/system/TextFile.h"
#include "support/FaultSteps.h"
#include "support/TempDir.h"

namespace sys {
namespace {

struct Sent {
  int error;
  std::string cause;
  bool operator==(const Sent&) const = default;
};

Sent Send(const std::string& path, const std::string& text) {
  std::unique_ptr<OutputDevice> out;
  std::string cause;
  if (const int error = OpenOutput(path, &out, &cause)) return {error, cause};
  const int written = out->Write(text);
  const int closed = out->Close();
  return {written ? written : closed, out->Cause()};
}

struct stat StatOf(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st;
}

std::set<std::string> Names(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename());
  return names;
}

class ReportFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearFaults();
    notes_ = dir_.Write("notes.txt", "old");
    ::chmod(notes_.c_str(), 0640);
    std::filesystem::create_hard_link(notes_, dir_ / "GAME2.SAV");
  }
  void TearDown() override { ClearFaults(); }
  test::TempDir dir_;
  std::string notes_;
};

TEST_F(ReportFileTest, ANewFileTakesTheNameTheOtherNamesKeepTheOldOne) {
  const struct stat before = StatOf(notes_);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(notes_.c_str(), 1234, 5678), 0);
  }
  EXPECT_EQ(Send(notes_, "the report"), (Sent{ioOK, ""}));
  EXPECT_EQ(test::TempDir::Read(notes_), "the report");
  EXPECT_EQ(test::TempDir::Read(dir_ / "GAME2.SAV"), "old");
  const struct stat after = StatOf(notes_);
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 1u);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  if (::geteuid() == 0) {
    EXPECT_EQ(after.st_uid, 1234u);
    EXPECT_EQ(after.st_gid, 5678u);
  }
  // A new name gets the bits a plain create gives it.
  const mode_t mask = ::umask(027);
  EXPECT_EQ(Send(dir_ / "NEW.TXT", "the report"), (Sent{ioOK, ""}));
  ::umask(mask);
  EXPECT_EQ(StatOf(dir_ / "NEW.TXT").st_mode & 07777, 0640u);
  EXPECT_EQ(Names(dir_.Path()), (std::set<std::string>{"GAME2.SAV", "NEW.TXT", "notes.txt"}));
}

TEST_F(ReportFileTest, EveryFailedStepBeforeTheRenameLeavesTheOldFileAsItWas) {
  const std::string single = dir_.Write("single.txt", "old");
  for (const std::string& target : {notes_, single}) {
    const std::vector<test::FaultStep> steps = test::StepsOf([&] { Send(target, "the report"); });
    ASSERT_GT(steps.size(), 2u);
    std::filesystem::remove(notes_);
    std::filesystem::create_hard_link(dir_ / "GAME2.SAV", notes_);
    dir_.Write("single.txt", "old");
    // EACCES too: only the temporary's own creation may lead to a write in
    // place; refused later, the old file stays.
    for (const test::FaultStep& step : steps) {
      if (step.op == FaultOp::Rename) break;
      for (const int cause : {EFBIG, EACCES}) {
        if (cause == EACCES && step.op == FaultOp::Open && step.nth == 2) continue;
        SCOPED_TRACE(testing::Message() << target << ": " << test::OpName(step.op) << " #" << step.nth << ": "
                                        << CauseText(cause));
        ClearFaults();
        InjectHostFault(step.op, step.nth, cause);
        EXPECT_EQ(Send(target, "the report").error, DosErrorFor(step.op, cause));
        ClearFaults();
        EXPECT_EQ(test::TempDir::Read(target), "old");
        EXPECT_EQ(Names(dir_.Path()), (std::set<std::string>{"GAME2.SAV", "notes.txt", "single.txt"}));
      }
    }
  }
}

// The temporary file's open is the second Open: the first is the report's.
TEST_F(ReportFileTest, WhereTheDirectoryTakesNoNewFile) {
  const std::string single = dir_.Write("single.txt", "old");
  const struct {
    const char* what;
    std::string path;
    int refusal;  // the temporary's open fails so
    int error;
    const char* cause;
    const char* now;
  } cases[] = {
      {"one name: in place", single, EACCES, ioOK, "", "the report"},
      {"other names: refused", notes_, EACCES, ioAccessDenied,
       "The file has other names, and its directory takes no new file.", "old"},
      {"a full disk is no refusal", single, ENOSPC, DosErrorFor(FaultOp::Open, ENOSPC), "", "old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir_.Write("single.txt", "old");
    const ino_t inode = StatOf(c.path).st_ino;
    ClearFaults();
    ClearCause();
    InjectHostFault(FaultOp::Open, 2, c.refusal);
    EXPECT_EQ(Send(c.path, "the report"), (Sent{c.error, c.cause}));
    EXPECT_EQ(test::TempDir::Read(c.path), c.now);
    EXPECT_EQ(StatOf(c.path).st_ino, inode);
    EXPECT_EQ(test::TempDir::Read(dir_ / "GAME2.SAV"), "old");
  }
}

}  // namespace
}  // namespace sys
