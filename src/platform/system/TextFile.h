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
  // The line and its ending in one Write; reports end lines with CR LF.
  int WriteLine(std::string_view line, std::string_view ending = "\r\n");
};

// True for "PRN" and "LPT1" to "LPT3", in any case, with or without a colon.
bool IsPrinterName(std::string_view name);
// True for "NUL" in any case, with or without a colon.
bool IsNulName(std::string_view name);

// Opens name for writing (one Open for the fault seam): the printer names go
// to the print spooler (Spooler.h), "NUL" discards, every other name is a
// file, created or truncated.
int OpenOutput(const std::string& name, std::unique_ptr<OutputDevice>* out);

}  // namespace sys
