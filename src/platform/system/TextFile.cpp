/*
 * Reads text files line by line and turns an output name into the device that takes a report.
 * OpenOutput tries the printer names, then the null name, and only then looks at what is on disk.
 * The caller writes to the device it gets and must check the result of Close as well, because a
 * report file is put in place only there. The reader keeps its buffer and position between calls,
 * so Open comes before ReadLine.
 */
#include "platform/system/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/system/DeviceOutput.h"
#include "platform/system/ErrorMap.h"
#include "platform/system/FailureCause.h"
#include "platform/system/Fault.h"
#include "platform/system/NameCase.h"
#include "platform/system/ReportFile.h"
#include "platform/system/Spooler.h"

namespace sys {

namespace {

class NulOutput final : public OutputDevice {
 public:
  int Write(std::string_view) override { return CheckFault(FaultOp::Write); }
  int Close() override { return CheckFault(FaultOp::Close); }
};

// A name that is neither a regular file nor a link: opened as it is, never
// created or truncated. A character device (a printer port) takes the
// report; a terminal is refused, and so are directories, pipes, sockets and
// block devices (a disk).
int OpenDevice(const std::string& name, std::unique_ptr<OutputDevice>* out, std::string* cause) {
  File file;
  struct stat st {};
  if (const int error = file.OpenAt(AT_FDCWD, name, OpenMode::ReadWrite, false, &st)) return error;
  // A regular file put there since it was looked at.
  if (S_ISREG(st.st_mode)) {
    *out = MakeReportFile(name, &st);
    return ioOK;
  }
  if (!S_ISCHR(st.st_mode)) return Fail(ioAccessDenied, EACCES);
  if (::isatty(file.Descriptor())) {
    *cause = "It is a terminal.";
    return Fail(ioAccessDenied, 0);
  }
  *out = MakeDeviceOutput(std::move(file), name);
  return ioOK;
}

bool IsDeviceName(std::string_view name, std::string_view device) {
  // One trailing colon is dropped: "lpt1:" matches LPT1, "lpt1::" does not.
  if (!name.empty() && name.back() == ':') name.remove_suffix(1);
  return EqualsNoCase(name, device);
}

}  // namespace

int TextReader::Open(const std::string& path) {
  pos_ = len_ = 0;
  eof_ = false;
  return file_.Open(path, OpenMode::ReadOnly);
}

// A line may span several buffer fills, its pieces gathered in *line. When a read fails, *line may
// already hold the start of the line.
int TextReader::ReadLine(std::string* line, bool* atEnd) {
  line->clear();
  *atEnd = false;
  bool any = false;
  while (true) {
    if (pos_ == len_) {
      if (eof_) break;
      std::size_t got = 0;
      if (const int error = file_.Read(buf_.data(), buf_.size(), &got)) return error;
      pos_ = 0;
      len_ = got;
      // A short read marks the end, so no further read follows it. A file that exactly fills the
      // buffer takes one more read, which gets 0 bytes.
      eof_ = got < buf_.size();
      if (got == 0) break;
    }
    // Set before the newline is looked for, so an empty line is told apart from the end of the
    // file.
    any = true;
    const char* start = buf_.data() + pos_;
    const auto* nl = static_cast<const char*>(std::memchr(start, '\n', len_ - pos_));
    if (nl == nullptr) {
      line->append(start, len_ - pos_);
      pos_ = len_;
      continue;
    }
    line->append(start, static_cast<std::size_t>(nl - start));
    pos_ += static_cast<std::size_t>(nl - start) + 1;
    break;
  }
  if (!any) {
    *atEnd = true;
    return ioOK;
  }
  // Done on the joined line, so a CR LF pair split between two fills is still removed whole.
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return ioOK;
}

int TextReader::Close() { return file_.Close(); }

int OutputDevice::WriteLine(std::string_view line, std::string_view ending) {
  // Joined first, so that line and ending make a single Write, which the fault seam counts once.
  std::string text;
  text.reserve(line.size() + ending.size());
  text.append(line).append(ending);
  return Write(text);
}

bool IsPrinterName(std::string_view name) {
  return IsDeviceName(name, "PRN") || IsDeviceName(name, "LPT1") || IsDeviceName(name, "LPT2") ||
         IsDeviceName(name, "LPT3");
}

bool IsNulName(std::string_view name) { return IsDeviceName(name, "NUL"); }

int OpenOutput(const std::string& name, std::unique_ptr<OutputDevice>* out, std::string* cause) {
  // *out stays null unless ioOK is returned.
  out->reset();
  // The whole name is compared, so a file called prn is reached as ./prn.
  if (IsPrinterName(name)) {
    if (const int fault = CheckFault(FaultOp::Open)) return fault;
    return OpenSpooler(out, cause);
  }
  if (IsNulName(name)) {
    if (const int fault = CheckFault(FaultOp::Open)) return fault;
    *out = std::make_unique<NulOutput>();
    return ioOK;
  }
  struct stat st {};
  const bool found = ::lstat(name.c_str(), &st) == 0;
  // Saved at once, since the calls before its use may change errno.
  const int err = errno;
  if (found && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return OpenDevice(name, out, cause);
  if (const int fault = CheckFault(FaultOp::Open, name)) return fault;
  if (found && S_ISLNK(st.st_mode)) {
    *cause = "It is a link.";
    return Fail(ioAccessDenied, 0);
  }
  // ENOENT alone is not enough for a new file: a missing directory in the path gives it too.
  if (!found && (err != ENOENT || PathErrorNumber(err, name) != ioFileNotFound))
    return Fail(PathErrorNumber(err, name), err);
  *out = MakeReportFile(name, found ? &st : nullptr);
  return ioOK;
}

}  // namespace sys
