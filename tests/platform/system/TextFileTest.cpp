/*
 * Checks reading text line by line and writing reports to files, the null device and character
 * devices, using real files in a temporary directory and pseudo-terminals. Reads go through a
 * TextReader. Writes mostly go through OpenOutput, which fills in a device and a cause, followed
 * by writes and a Close. The injected faults, the output time limit and the wait notice are state
 * outside the objects under test, so tests that set them also clear them, and most clear old
 * faults before they start.
 */
#include "platform/system/TextFile.h"

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Pty.h"
#include "support/TempDir.h"
#include "platform/system/DeviceOutput.h"
#include "platform/system/Fault.h"
#include "platform/system/OutputWait.h"

namespace sys {
namespace {

// The end is reported by a call of its own: ReadLine succeeds with atEnd set and the line emptied,
// so a last line without a terminator is still collected before the loop stops.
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

// A terminator ends a line and does not start another: "\n\r\n" gives two empty lines, not three,
// while "three" counts as a line though nothing ends it.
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
  // Set only after Open has succeeded, so that the error has to come out of ReadLine.
  InjectFault(FaultOp::Read, 1, ioReadError);
  std::string line;
  bool atEnd = false;
  EXPECT_EQ(r.ReadLine(&line, &atEnd), ioReadError);
  ClearFaults();
}

// Case is ignored and one colon may follow, but the whole name must match: "PRN.TXT" and
// "/dev/PRN" are ordinary paths, and the printer numbers tried stop at 3.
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
  // 28 bytes against the 17 written below, so a file overwritten without being cut short would
  // show the old tail.
  const std::string path = dir.Write("REPORT.TXT", "old contents that are longer");
  std::unique_ptr<OutputDevice> out;
  std::string cause;
  ASSERT_EQ(OpenOutput(path, &out, &cause), ioOK);
  EXPECT_EQ(out->WriteLine("GAME1.SAV"), ioOK);
  EXPECT_EQ(out->WriteLine("unix", "\n"), ioOK);
  EXPECT_EQ(out->Write("\f"), ioOK);
  EXPECT_EQ(out->Close(), ioOK);
  EXPECT_EQ(test::TempDir::Read(path), "GAME1.SAV\r\nunix\n\f");

  EXPECT_EQ(OpenOutput(dir / "NODIR/R.TXT", &out, &cause), ioPathNotFound);
  // The pointer still held the closed device from above; a failed open has to empty it.
  EXPECT_EQ(out, nullptr);

  ASSERT_EQ(OpenOutput("nul", &out, &cause), ioOK);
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
    std::string cause;
    // A fault fires once: the first open fails and the next, with nothing cleared between,
    // succeeds.
    InjectFault(FaultOp::Open, 1, ioAccessDenied);
    EXPECT_EQ(OpenOutput(name, &out, &cause), ioAccessDenied) << name;
    ASSERT_EQ(OpenOutput(name, &out, &cause), ioOK);
    // Each WriteLine counts as one write, so "1" passes and "2" fails.
    InjectFault(FaultOp::Write, 2, ioWriteError);
    EXPECT_EQ(out->WriteLine("1"), ioOK);
    EXPECT_EQ(out->WriteLine("2"), ioWriteError) << name;
    InjectFault(FaultOp::Close, 1, ioWriteError);
    EXPECT_EQ(out->Close(), ioWriteError) << name;
  }
  ClearFaults();
}

TEST(OutputDevice, LinksAndTerminalsAreRefused) {
  ClearFaults();
  test::TempDir dir;
  const std::string target = dir.Write("TARGET.TXT", "kept");
  std::filesystem::create_symlink(target, dir / "LINK.TXT");
  // Its target does not exist, so an open that followed the link would create NEW.TXT.
  std::filesystem::create_symlink(dir / "NEW.TXT", dir / "DANGLING.TXT");
  test::Pty pty;
  for (const std::string& name : {dir / "LINK.TXT", dir / "DANGLING.TXT", pty.Name()}) {
    std::unique_ptr<OutputDevice> out;
    std::string cause;
    EXPECT_NE(OpenOutput(name, &out, &cause), ioOK) << name;
    EXPECT_EQ(out, nullptr);
  }
  EXPECT_EQ(test::TempDir::Read(target), "kept");
  EXPECT_FALSE(std::filesystem::exists(dir / "NEW.TXT"));
  EXPECT_EQ(pty.Received(), "");
}

TEST(OutputDevice, ACharacterDeviceThatBlocksFailsAtTheTimeLimit) {
  ClearFaults();
  SetOutputTimeLimit(std::chrono::milliseconds(200));
  test::Pty pty;
  File file;
  // Opened directly and handed to MakeDeviceOutput, because OpenOutput refuses a terminal.
  ASSERT_EQ(file.Open(pty.Name(), OpenMode::Create), ioOK);
  const std::unique_ptr<OutputDevice> out = MakeDeviceOutput(std::move(file), pty.Name());
  // Nothing reads the other end, so a megabyte cannot all be taken and the write has to wait.
  EXPECT_EQ(out->Write(std::string(1 << 20, 'x')), ioWriteError);
  EXPECT_EQ(out->Cause(), "The device did not take the report within 0.2 seconds.");
  EXPECT_EQ(out->Close(), ioOK);
  SetOutputTimeLimit(std::chrono::milliseconds(0));
}

// A device that keeps the report waiting past the moment a notice shows:
// the notice names the device as given, and cancelling it ends the write.
TEST(OutputDevice, ACharacterDeviceThatBlocksCanBeCancelled) {
  struct Notice final : WaitNotice {
    void Show(const std::string& what) override { shown = what; }
    bool Cancelled() override { return true; }
    void Hide() override { ++hidden; }
    std::string shown;
    int hidden = 0;
  } notice;
  ClearFaults();
  SetWaitNotice(&notice);
  test::Pty pty;
  File file;
  ASSERT_EQ(file.Open(pty.Name(), OpenMode::Create), ioOK);
  const std::unique_ptr<OutputDevice> out = MakeDeviceOutput(std::move(file), pty.Name());
  EXPECT_EQ(out->Write(std::string(1 << 20, 'x')), ioWriteError);
  EXPECT_EQ(out->Cause(), "Printing was cancelled.");
  EXPECT_EQ(notice.shown, pty.Name());
  EXPECT_EQ(out->Close(), ioOK);
  // Hidden once in all: neither the cancelled write nor the Close after it hides the notice a
  // second time.
  EXPECT_EQ(notice.hidden, 1);
  // The notice is a local object, so its pointer must be withdrawn before the test returns.
  SetWaitNotice(nullptr);
}

}  // namespace
}  // namespace sys
