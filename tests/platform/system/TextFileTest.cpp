#include "platform/system/TextFile.h"

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "platform/system/Fault.h"
#include "platform/system/Spooler.h"

namespace sys {
namespace {

std::vector<std::string> ReadAll(const std::string& path) {
  TextReader r;
  EXPECT_EQ(r.Open(path), ioOK);
  std::vector<std::string> lines;
  std::string line;
  bool atEnd = false;
  while (r.ReadLine(&line, &atEnd) == ioOK && !atEnd) lines.push_back(line);
  EXPECT_TRUE(line.empty());
  EXPECT_EQ(r.Close(), ioOK);
  return lines;
}

TEST(TextReader, LineEndings) {
  test::TempDir dir;
  using L = std::vector<std::string>;
  const std::string longLine(10000, 'x');
  struct Case {
    std::string bytes;
    L lines;
  } const cases[] = {
      {"", L{}},
      {"/fg/MAGEQUIP.DAT\r\n", L{"/fg/MAGEQUIP.DAT"}},
      {"one\ntwo\r\nthree", L{"one", "two", "three"}},
      {"\n\r\n", L{"", ""}},
      {"a\rb\n", L{"a\rb"}},  // a lone CR is part of the line
      {longLine + "\r\n" + longLine, L{longLine, longLine}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(dir.Write("T.CFG", c.bytes)), c.lines) << c.bytes.substr(0, 20);
}

TEST(TextReader, ErrorsAndFaults) {
  ClearFaults();
  test::TempDir dir;
  TextReader r;
  EXPECT_EQ(r.Open(dir / "MISSING.CFG"), ioFileNotFound);
  const std::string path = dir.Write("T.CFG", "line\r\n");
  ASSERT_EQ(r.Open(path), ioOK);
  InjectFault(FaultOp::Read, 1, ioReadError);
  std::string line;
  bool atEnd = false;
  EXPECT_EQ(r.ReadLine(&line, &atEnd), ioReadError);
  ClearFaults();
}

TEST(OutputDevice, NamesOfDevices) {
  struct Case {
    const char* name;
    bool printer, nul;
  } const cases[] = {
      {"PRN", true, false},   {"prn", true, false},  {"Lpt1", true, false}, {"LPT2", true, false},
      {"lpt3:", true, false}, {"LPT4", false, false}, {"LPT", false, false}, {"PRN.TXT", false, false},
      {"nul", false, true}, {"NUL:", false, true}, {"NULL", false, false}, {"/dev/PRN", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPrinterName(c.name), c.printer) << c.name;
    EXPECT_EQ(IsNulName(c.name), c.nul) << c.name;
  }
}

TEST(OutputDevice, FileIsCreatedOrReplacedAndNulDiscards) {
  ClearFaults();
  test::TempDir dir;
  const std::string path = dir.Write("REPORT.TXT", "old contents that are longer");
  std::unique_ptr<OutputDevice> out;
  ASSERT_EQ(OpenOutput(path, &out), ioOK);
  EXPECT_EQ(out->WriteLine("GAME1.SAV"), ioOK);
  EXPECT_EQ(out->WriteLine("unix", "\n"), ioOK);
  EXPECT_EQ(out->Write("\f"), ioOK);
  EXPECT_EQ(out->Close(), ioOK);
  EXPECT_EQ(test::TempDir::Read(path), "GAME1.SAV\r\nunix\n\f");

  EXPECT_EQ(OpenOutput(dir / "NODIR/R.TXT", &out), ioPathNotFound);
  EXPECT_EQ(out, nullptr);

  ASSERT_EQ(OpenOutput("nul", &out), ioOK);
  EXPECT_EQ(out->WriteLine("nothing"), ioOK);
  EXPECT_EQ(out->Close(), ioOK);
  EXPECT_FALSE(std::filesystem::exists("nul"));
  EXPECT_FALSE(std::filesystem::exists("NUL"));
}

TEST(OutputDevice, FaultsOnEveryKindOfDevice) {
  test::TempDir dir;
  for (const std::string& name : {dir / "R.TXT", std::string("NUL")}) {
    ClearFaults();
    std::unique_ptr<OutputDevice> out;
    InjectFault(FaultOp::Open, 1, ioAccessDenied);
    EXPECT_EQ(OpenOutput(name, &out), ioAccessDenied) << name;
    ASSERT_EQ(OpenOutput(name, &out), ioOK);
    InjectFault(FaultOp::Write, 2, ioWriteError);
    EXPECT_EQ(out->WriteLine("1"), ioOK);
    EXPECT_EQ(out->WriteLine("2"), ioWriteError) << name;
    InjectFault(FaultOp::Close, 1, ioWriteError);
    EXPECT_EQ(out->Close(), ioWriteError) << name;
  }
  ClearFaults();
}

// A directory on the spooler's search path holding fake spoolers.
class SpoolerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearFaults();
    SetSpoolerSearchPath(dir_.MakeDir("bin"));
  }
  void TearDown() override {
    SetSpoolerSearchPath(std::nullopt);
    ClearFaults();
  }
  void Fake(const std::string& name, const std::string& body) {
    const std::string p = dir_.Write("bin/" + name, "#!/bin/sh\n" + body + "\n");
    ::chmod(p.c_str(), 0755);
  }
  int Print(const std::string& text) {
    std::unique_ptr<OutputDevice> out;
    if (const int error = OpenOutput("PRN", &out)) return error;
    const int written = out->Write(text);
    const int closed = out->Close();
    return written ? written : closed;
  }
  test::TempDir dir_;
};

TEST_F(SpoolerTest, ReportReachesLpThroughItsInput) {
  Fake("lp", "echo request id is 1; /bin/cat > " + dir_ / "printed");
  Fake("lpr", "exit 1");
  EXPECT_EQ(FindSpooler(), dir_ / "bin/lp");
  EXPECT_EQ(Print("Turn 3 of 20\r\n\f"), ioOK);
  EXPECT_EQ(test::TempDir::Read(dir_ / "printed"), "Turn 3 of 20\r\n\f");
}

TEST_F(SpoolerTest, LprWhenThereIsNoLp) {
  Fake("lpr", "/bin/cat > " + dir_ / "printed");
  EXPECT_EQ(Print("x"), ioOK);
  EXPECT_EQ(test::TempDir::Read(dir_ / "printed"), "x");
}

TEST_F(SpoolerTest, FailuresAreDeviceWriteFaults) {
  struct Case {
    const char* body;  // empty: no spooler at all
    std::size_t bytes;
  } const cases[] = {
      {"", 10},
      {"/bin/cat > /dev/null; exit 2", 10},  // fails at the end
      {"exit 0", 1 << 20},                   // goes away without reading: broken pipe, not SIGPIPE
      {"kill -9 $$", 10},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir_ / "bin/lp");
    if (*c.body) Fake("lp", c.body);
    EXPECT_EQ(Print(std::string(c.bytes, 'x')), ioDeviceWriteFault) << c.body;
  }
}

TEST_F(SpoolerTest, FaultSeamCountsSpoolerOpenWriteAndClose) {
  Fake("lp", "/bin/cat > /dev/null");
  for (const FaultOp op : {FaultOp::Open, FaultOp::Write, FaultOp::Close}) {
    ClearFaults();
    InjectFault(op, 1, 42);
    EXPECT_EQ(Print("x"), 42) << static_cast<int>(op);
  }
}

}  // namespace
}  // namespace sys
