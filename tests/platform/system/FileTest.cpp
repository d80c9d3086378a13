/*
 * Exercises File on a ten-byte file on disk and checks the DOS-style error codes that come back.
 * The fixture writes that file before each test and clears the fault state on both sides of it.
 * The later tests drive the fault seam: InjectFault arms one operation to fail at its nth call,
 * File meets that fault while it works, and FaultCalls tells how often the operation was reached.
 * Where writes succeed, the content is read back after Close.
 */
#include "platform/system/File.h"

#include <sys/stat.h>

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "platform/system/Fault.h"

namespace sys {
namespace {

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Armed faults and call counts live outside the File objects, so without this they would carry
    // over from one test to the next.
    ClearFaults();
    data_ = dir_.Write("GAME1.SAV", "0123456789");
    dir_.MakeDir("SUB");
  }
  void TearDown() override { ClearFaults(); }
  test::TempDir dir_;
  std::string data_;
};

TEST_F(FileTest, OpenModesGiveDosErrors) {
  struct Case {
    const char* rel;
    OpenMode mode;
    int error;
  } const cases[] = {
      {"GAME1.SAV", OpenMode::ReadOnly, ioOK},
      {"GAME1.SAV", OpenMode::ReadWrite, ioOK},
      {"MISSING.SAV", OpenMode::ReadOnly, ioFileNotFound},
      {"MISSING.SAV", OpenMode::ReadWrite, ioFileNotFound},  // never created
      {"NODIR/GAME1.SAV", OpenMode::ReadOnly, ioPathNotFound},
      {"NODIR/NEW.SAV", OpenMode::Create, ioPathNotFound},
      {"GAME1.SAV/X", OpenMode::ReadOnly, ioPathNotFound},  // a file used as a directory
      {"SUB", OpenMode::ReadOnly, ioAccessDenied},
      {"SUB", OpenMode::ReadWrite, ioAccessDenied},
      {"SUB", OpenMode::Create, ioAccessDenied},
      {"NEW.SAV", OpenMode::Create, ioOK},
  };
  for (const Case& c : cases) {
    File f;
    EXPECT_EQ(f.Open(dir_ / c.rel, c.mode), c.error) << c.rel;
    EXPECT_EQ(f.IsOpen(), c.error == ioOK) << c.rel;
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "MISSING.SAV"));
}

// A named pipe with no writer must not hang the program in open(2).
TEST_F(FileTest, NamedPipeIsRefusedWithoutBlocking) {
  const std::string fifo = dir_ / "PIPE.SAV";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite, OpenMode::Create}) {
    File f;
    EXPECT_EQ(f.Open(fifo, mode), ioAccessDenied) << static_cast<int>(mode);
    EXPECT_FALSE(f.IsOpen());
  }
}

TEST_F(FileTest, ReadOnlyFileRefusesWritingEvenToRoot) {
  ::chmod(data_.c_str(), 0444);
  File f;
  EXPECT_EQ(f.Open(data_, OpenMode::ReadWrite), ioAccessDenied);
  EXPECT_EQ(f.Open(data_, OpenMode::Create), ioAccessDenied);
  EXPECT_EQ(test::TempDir::Read(data_), "0123456789");  // not truncated
  EXPECT_EQ(f.Open(data_, OpenMode::ReadOnly), ioOK);
}

TEST_F(FileTest, ReadSeekSizeWriteAndCreateTruncates) {
  File f;
  ASSERT_EQ(f.Open(data_, OpenMode::ReadWrite), ioOK);
  std::uint64_t size = 0;
  EXPECT_EQ(f.Size(&size), ioOK);
  EXPECT_EQ(size, 10u);
  ASSERT_EQ(f.Seek(4), ioOK);
  char buf[4] = {};
  EXPECT_EQ(f.ReadExact(buf, 3), ioOK);
  EXPECT_EQ(std::string(buf, 3), "456");
  // The three bytes read from 4 left the position at 7; going back to 2 makes ab replace the
  // digits 2 and 3 and leaves the rest alone.
  ASSERT_EQ(f.Seek(2), ioOK);
  EXPECT_EQ(f.Write("ab", 2), ioOK);
  EXPECT_EQ(f.Close(), ioOK);
  EXPECT_EQ(test::TempDir::Read(data_), "01ab456789");

  // Create on an existing file empties it first; without that the ten bytes would read xyab456789.
  ASSERT_EQ(f.Open(data_, OpenMode::Create), ioOK);
  EXPECT_EQ(f.Write("xy", 2), ioOK);
  EXPECT_EQ(f.Close(), ioOK);
  EXPECT_EQ(test::TempDir::Read(data_), "xy");
}

TEST_F(FileTest, ShortReadsAtEndOfFile) {
  File f;
  ASSERT_EQ(f.Open(data_, OpenMode::ReadOnly), ioOK);
  ASSERT_EQ(f.Seek(8), ioOK);
  char buf[8];
  // A value this read cannot produce, so the 2 has to come from the call: from position 8 only two
  // of the ten bytes remain.
  std::size_t got = 99;
  EXPECT_EQ(f.Read(buf, sizeof buf, &got), ioOK);
  EXPECT_EQ(got, 2u);
  // Back to 8 so that ReadExact finds two of its three bytes, a partial read that it must report
  // as an error.
  ASSERT_EQ(f.Seek(8), ioOK);
  EXPECT_EQ(f.ReadExact(buf, 3), ioReadError);
  ASSERT_EQ(f.Seek(100), ioOK);  // allowed; callers check positions
  EXPECT_EQ(f.ReadExact(buf, 1), ioReadError);
}

TEST_F(FileTest, ClosedFileReportsNotOpen) {
  File f;
  char buf[1];
  std::size_t got = 0;
  std::uint64_t size = 0;
  EXPECT_EQ(f.Read(buf, 1, &got), ioFileNotOpen);
  EXPECT_EQ(f.Write(buf, 1), ioFileNotOpen);
  EXPECT_EQ(f.Seek(0), ioFileNotOpen);
  EXPECT_EQ(f.Size(&size), ioFileNotOpen);
  EXPECT_EQ(f.Close(), ioFileNotOpen);
}

TEST_F(FileTest, MovedFileKeepsItsDescriptor) {
  File a;
  ASSERT_EQ(a.Open(data_, OpenMode::ReadOnly), ioOK);
  File b(std::move(a));
  EXPECT_FALSE(a.IsOpen());
  char c = 0;
  EXPECT_EQ(b.ReadExact(&c, 1), ioOK);
  EXPECT_EQ(c, '0');
  a = std::move(b);
  EXPECT_TRUE(a.IsOpen());
  EXPECT_EQ(a.Close(), ioOK);
}

// Runs open, size, seek, read, write, close on the test file; returns the
// first error and where it came from.
struct Outcome {
  int error = ioOK;
  FaultOp at = FaultOp::Count;
};

Outcome Sequence(const std::string& path) {
  File f;
  auto step = [](int e, FaultOp op, Outcome& r) {
    // Keeps the first error only, so a later failure in Close cannot hide where the run went
    // wrong.
    if (e != ioOK && r.error == ioOK) r = {e, op};
    return e == ioOK;
  };
  Outcome r;
  if (!step(f.Open(path, OpenMode::ReadWrite), FaultOp::Open, r)) return r;
  std::uint64_t size = 0;
  char buf[2];
  // The chain stops at the first failing step, yet Close below runs in either case.
  step(f.Size(&size), FaultOp::Seek, r) && step(f.Seek(1), FaultOp::Seek, r) &&
      step(f.ReadExact(buf, 2), FaultOp::Read, r) && step(f.ReadExact(buf, 2), FaultOp::Read, r) &&
      step(f.Write("zz", 2), FaultOp::Write, r);
  step(f.Close(), FaultOp::Close, r);
  return r;
}

TEST_F(FileTest, FaultSeamFailsTheNthCallOfEachOperation) {
  // Per run: one open, two positionings (Size counts as Seek), two reads,
  // one write, one close.
  struct Case {
    FaultOp op;
    int calls;
  } const cases[] = {{FaultOp::Open, 1}, {FaultOp::Seek, 2}, {FaultOp::Read, 2}, {FaultOp::Write, 1},
                     {FaultOp::Close, 1}};
  for (const Case& c : cases) {
    // One run more than there are calls: with two reads, n=3 arms a fault that is never reached,
    // and the run must succeed.
    for (int n = 1; n <= c.calls + 1; ++n) {
      ClearFaults();
      InjectFault(c.op, n, 42);
      // When the write is reached, zz lands on bytes 5 and 6 (one skipped, four read), so the file
      // stays ten bytes long for the next run.
      const Outcome r = Sequence(data_);
      if (n <= c.calls) {
        EXPECT_EQ(r.error, 42) << static_cast<int>(c.op) << " n=" << n;
        EXPECT_EQ(r.at, c.op);
      } else {
        EXPECT_EQ(r.error, ioOK) << static_cast<int>(c.op) << " n=" << n;
      }
      // The failing call is counted as well, and it ends the chain: a fault at the first of two
      // reads gives 1, not 2.
      EXPECT_EQ(FaultCalls(c.op), n <= c.calls ? n : c.calls);
    }
  }
}

TEST_F(FileTest, FaultFiresOnceCountedFromArmingAndFailingCallDoesNothing) {
  File f;
  ASSERT_EQ(f.Open(data_, OpenMode::ReadWrite), ioOK);
  InjectFault(FaultOp::Write, 2, ioWriteError);  // counted from now
  EXPECT_EQ(FaultCalls(FaultOp::Open), 1);
  EXPECT_EQ(f.Write("A", 1), ioOK);
  EXPECT_EQ(f.Write("B", 1), ioWriteError);
  EXPECT_EQ(f.Write("C", 1), ioOK);
  EXPECT_EQ(FaultCalls(FaultOp::Write), 3);
  EXPECT_EQ(f.Close(), ioOK);
  // B neither wrote nor moved the position, so C went to offset 1, right after A.
  EXPECT_EQ(test::TempDir::Read(data_), "AC23456789");

  InjectFault(FaultOp::Close, 1, ioWriteError);
  ASSERT_EQ(f.Open(data_, OpenMode::ReadOnly), ioOK);
  EXPECT_EQ(f.Close(), ioWriteError);
  EXPECT_FALSE(f.IsOpen());  // the descriptor is released all the same
}

}  // namespace
}  // namespace sys
