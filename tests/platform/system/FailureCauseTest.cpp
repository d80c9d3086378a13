/*
 * Checks that a failing file call returns a DOS error number and separately records the host's
 * errno, which LastCause hands out. Real failures are provoked first with missing names, a
 * directory, a pipe and a read-only file; injected faults then cover errors that are hard to
 * produce, such as a full disk. The recorded cause and the armed faults live outside the test
 * objects, so they must be cleared between tests and between the injected cases.
 */
#include "platform/system/FailureCause.h"

#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/DirSearch.h"
#include "platform/system/Fault.h"
#include "platform/system/File.h"
#include "platform/system/Paths.h"
#include "support/TempDir.h"

namespace sys {
namespace {

class FailureCauseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearFaults();
    ClearCause();
    data_ = dir_.Write("GAME1.SAV", "0123456789");
    dir_.MakeDir("SUB");
  }
  // A fault that a test armed but did not use up would otherwise strike file calls made after it.
  void TearDown() override { ClearFaults(); }
  test::TempDir dir_;
  std::string data_;
};

// Returns just the error number; the File lives no longer than the call.
int OpenIn(const std::string& path, OpenMode mode) {
  File f;
  return f.Open(path, mode);
}

TEST_F(FailureCauseTest, RealFailuresKeepTheirDosNumberAndRecordTheHostsCause) {
  ::chmod(dir_.Write("LOCKED.SAV", "x").c_str(), 0444);
  // The setup must succeed, because without the pipe its case would report a missing file instead.
  ASSERT_EQ(::mkfifo((dir_ / "PIPE.SAV").c_str(), 0644), 0);
  struct Case {
    const char* what;
    std::function<int()> call;
    int error;
    int cause;
  } const cases[] = {
      {"missing file", [&] { return OpenIn(dir_ / "MISSING.SAV", OpenMode::ReadOnly); }, ioFileNotFound, ENOENT},
      {"missing directory", [&] { return OpenIn(dir_ / "NODIR/A.SAV", OpenMode::Create); }, ioPathNotFound, ENOENT},
      {"a file as a directory", [&] { return OpenIn(data_ + "/X", OpenMode::ReadOnly); }, ioPathNotFound, ENOTDIR},
      {"a directory", [&] { return OpenIn(dir_ / "SUB", OpenMode::ReadOnly); }, ioAccessDenied, EISDIR},
      {"a named pipe", [&] { return OpenIn(dir_ / "PIPE.SAV", OpenMode::ReadWrite); }, ioAccessDenied, ENXIO},
      // Refused to root too, where the host itself would allow it.
      {"read-only for writing", [&] { return OpenIn(dir_ / "LOCKED.SAV", OpenMode::ReadWrite); }, ioAccessDenied,
       EACCES},
      {"name taken", [&] { return OpenIn(data_, OpenMode::CreateNew); }, ioFileExists, EEXIST},
      {"short read: no host error",
       [&] {
         File f;
         char buf[20];
         // The file has 10 bytes and the buffer asks for 20, so the read falls short without any
         // errno. The -1 marks a failed open, which no case expects, so it cannot pass for the
         // read error.
         return f.Open(data_, OpenMode::ReadOnly) ? -1 : f.ReadExact(buf, sizeof buf);
       },
       ioReadError, 0},
      {"not open", [] { return File().Write("x", 1); }, ioFileNotOpen, EBADF},
      {"attributes of a missing file",
       [&] {
         std::uint8_t attr = 0;
         return GetFileAttr(dir_ / "MISSING.SAV", &attr);
       },
       ioFileNotFound, ENOENT},
      {"listing a missing directory",
       [&] {
         std::vector<DirEntry> found;
         return FindFiles(dir_ / "NODIR", "*", faAnyFile, &found);
       },
       ioPathNotFound, ENOENT},
      {"changing into a file", [&] { return ChangeDir(data_); }, ioPathNotFound, ENOTDIR},
      {"renaming a missing file", [&] { return RenameFile(dir_ / "MISSING.SAV", dir_ / "B.SAV"); }, ioFileNotFound,
       ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // EDOM is expected by no case, so a call that recorded nothing would show up. The short read
    // must even replace it with 0.
    Fail(ioOK, EDOM);  // an earlier failure, which each case replaces
    EXPECT_EQ(c.call(), c.error);
    EXPECT_EQ(LastCause(), c.cause);
  }
}

// A successful call does not reset the cause, so LastCause says something about a call only if
// that call failed or ClearCause ran before it.
TEST_F(FailureCauseTest, SuccessLeavesTheCauseAndClearingForgetsIt) {
  EXPECT_EQ(OpenIn(dir_ / "MISSING.SAV", OpenMode::ReadOnly), ioFileNotFound);
  EXPECT_EQ(OpenIn(data_, OpenMode::ReadOnly), ioOK);
  EXPECT_EQ(LastCause(), ENOENT);
  ClearCause();
  EXPECT_EQ(LastCause(), 0);
}

// Each kind of call fails with the DOS number a real failure of that errno
// gives it, and records the errno as its cause.
TEST_F(FailureCauseTest, TheSeamInjectsHostErrors) {
  // The DOS number depends on the operation as well as on the errno: EROFS becomes ioAccessDenied
  // for Open and Remove but ioWriteError for Write.
  struct Case {
    FaultOp op;
    int hostError;
    int error;
    std::function<int()> call;
  };
  // Wraps a step that needs an open file into a call without arguments. The inner lambda copies
  // use, since the parameter is gone once inFile has returned.
  const auto inFile = [this](std::function<int(File&)> use) {
    return [this, use] {
      File f;
      // An open error is returned as it is, so a case meant for a later operation fails visibly
      // instead of using a closed file.
      if (const int e = f.Open(data_, OpenMode::ReadWrite)) return e;
      return use(f);
    };
  };
  // Declared outside the table because the read case holds it by reference and runs only in the
  // loop below.
  char buf[4];
  const Case cases[] = {
      {FaultOp::Open, EACCES, ioAccessDenied, [&] { return OpenIn(data_, OpenMode::ReadWrite); }},
      {FaultOp::Open, ENOENT, ioFileNotFound, [&] { return OpenIn(data_, OpenMode::ReadOnly); }},
      {FaultOp::Open, EROFS, ioAccessDenied, [&] { return OpenIn(dir_ / "NEW.SAV", OpenMode::Create); }},
      {FaultOp::Open, EISDIR, ioAccessDenied, [&] { return OpenIn(data_, OpenMode::ReadOnly); }},
      {FaultOp::Read, EIO, ioReadError, inFile([&](File& f) { return f.ReadExact(buf, 4); })},
      {FaultOp::Seek, EIO, ioReadError, inFile([](File& f) { return f.Seek(2); })},
      {FaultOp::Write, ENOSPC, ioWriteError, inFile([](File& f) { return f.Write("ab", 2); })},
      {FaultOp::Write, EROFS, ioWriteError, inFile([](File& f) { return f.Write("ab", 2); })},
      {FaultOp::Flush, EIO, ioWriteError, inFile([](File& f) { return f.Flush(); })},
      {FaultOp::Close, ENOSPC, ioWriteError, inFile([](File& f) { return f.Close(); })},
      {FaultOp::Rename, EACCES, ioAccessDenied, [&] { return RenameFile(data_, dir_ / "B.SAV"); }},
      {FaultOp::Remove, EROFS, ioAccessDenied, [&] { return RemoveFile(data_); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(c.op) << ", " << CauseText(c.hostError));
    // Each case starts without leftovers, so the cause checked below can only come from its own
    // call.
    ClearFaults();
    ClearCause();
    InjectHostFault(c.op, 1, c.hostError);
    EXPECT_EQ(c.call(), c.error);
    EXPECT_EQ(LastCause(), c.hostError);
  }
  // The failed writes, rename and removal must have left the file in place with its ten bytes.
  EXPECT_EQ(test::TempDir::Read(data_), "0123456789");
}

TEST_F(FailureCauseTest, AFaultWithADosNumberRecordsNoCause) {
  // Plants a cause first, so that the 0 below shows it was replaced and not just never set.
  Fail(ioOK, EIO);
  InjectFault(FaultOp::Open, 1, ioAccessDenied);
  EXPECT_EQ(OpenIn(data_, OpenMode::ReadOnly), ioAccessDenied);
  EXPECT_EQ(LastCause(), 0);
}

// The texts are those of glibc; a C library that words them differently would fail here and in the
// fatal error tests that expect the same texts.
TEST(CauseText, IsTheCLibrarysPlainText) {
  EXPECT_EQ(CauseText(EACCES), "Permission denied");
  EXPECT_EQ(CauseText(ENOSPC), "No space left on device");
  EXPECT_EQ(CauseText(EROFS), "Read-only file system");
  EXPECT_EQ(CauseText(ENOENT), "No such file or directory");
  EXPECT_EQ(CauseText(EISDIR), "Is a directory");
  EXPECT_EQ(CauseText(EIO), "Input/output error");
  // Zero means that there is no cause, so the text is empty and not the "Success" that strerror
  // gives.
  EXPECT_EQ(CauseText(0), "");
}

}  // namespace
}  // namespace sys
