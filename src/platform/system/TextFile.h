#pragma once
// Text files line by line: reading (lines end with LF or CR LF; a last line
// may have no ending) and writing to an output device, which is a file, the
// printer or NUL. Every call reports a DOS error number (0 = success) and
// goes through the fault seam (Fault.h).
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/system/File.h"

namespace sys {

class TextReader {
 public:
  int Open(const std::string& path);
  // The next line without its ending. When no line is left, *atEnd is set
  // and line is empty.
  int ReadLine(std::string* line, bool* atEnd);
  int Close();

 private:
  File file_;
  std::array<char, 4096> buf_{};
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  bool eof_ = false;
};

// Where a report goes. Close must be called to learn whether everything
// arrived; destroying an open device closes it without reporting.
class OutputDevice {
 public:
  virtual ~OutputDevice() = default;
  // Every Write and Close counts as one Write or Close for the fault seam.
  virtual int Write(std::string_view text) = 0;
  virtual int Close() = 0;
  // Why a Write or Close failed, where the device can say more than its
  // error number (the spooler's status and first error line); "" otherwise.
  virtual std::string Cause() const { return {}; }
  // The line and its ending in one Write; reports end lines with CR LF.
  int WriteLine(std::string_view line, std::string_view ending = "\r\n");
};

// True for "PRN" and "LPT1" to "LPT3", in any case, with or without a colon.
bool IsPrinterName(std::string_view name);
// True for "NUL" in any case, with or without a colon.
bool IsNulName(std::string_view name);

// Opens name for writing (one Open for the fault seam): the printer names go
// to the print spooler (Spooler.h), "NUL" discards, a new name or a regular
// file is a report file (ReportFile.h), written whole at Close. A name that
// is itself a symbolic link, and a terminal, are refused: a link planted in
// a shared directory could send the report to any file the user may write,
// and a unit's name could send escape sequences to a screen. A character
// device (a printer port) must take the report within the time limit of
// OutputWait.h. *cause says why the spooler could not be started, or why
// the name was refused ("It is a link.", "It is a terminal.").
int OpenOutput(const std::string& name, std::unique_ptr<OutputDevice>* out, std::string* cause);

}  // namespace sys
