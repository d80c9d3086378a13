#include "platform/system/ReportFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/system/FailureCause.h"
#include "platform/system/Fault.h"
#include "platform/system/NewFile.h"
#include "platform/system/Permissions.h"
#include "platform/system/ReplaceFile.h"

namespace sys {

namespace {

class ReportFile final : public OutputDevice {
 public:
  ReportFile(std::string path, const struct stat* existing) : path_(std::move(path)) {
    if (existing != nullptr) existing_ = *existing;
  }

  int Write(std::string_view text) override {
    if (const int fault = CheckFault(FaultOp::Write, path_)) {
      failed_ = true;
      return fault;
    }
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return ioOK;
  }

  int Close() override {
    const int fault = CheckFault(FaultOp::Close, path_);
    if (fault) return fault;
    if (failed_) return ioWriteError;  // the report is not whole: nothing is put in place
    if (!existing_) return WriteNew();
    if (!WritableByUser(*existing_)) return Fail(ioAccessDenied, EACCES);
    const NewFileResult result = WriteNewFile(path_, bytes_, KeepingStatusOf(*existing_));
    // Only a directory that refuses a new entry leaves the old way open.
    if (!result.NotCreated || (LastCause() != EACCES && LastCause() != EPERM)) return result.Error;
    return WriteInPlace();
  }

  std::string Cause() const override { return cause_; }

 private:
  int WriteNew() {
    NewFileOptions options;
    options.Mode = CreatedFileMode();
    options.Replace = false;
    return WriteNewFile(path_, bytes_, options).Error;
  }

  // The file itself, truncated and written, once it is found to be the one
  // looked at, still with this one name.
  int WriteInPlace() {
    File file;
    struct stat st {};
    if (const int e = file.OpenAt(AT_FDCWD, path_, OpenMode::ReadWrite, false, &st)) return e;
    if (!S_ISREG(st.st_mode) || st.st_dev != existing_->st_dev || st.st_ino != existing_->st_ino) {
      // Another file by now: nothing is known of it.
      return Fail(ioAccessDenied, 0);
    }
    if (st.st_nlink != 1) {
      cause_ = "The file has other names, and its directory takes no new file.";
      return Fail(ioAccessDenied, 0);
    }
    if (::ftruncate(file.Descriptor(), 0) != 0) return Fail(ioWriteError, errno);
    const int written = bytes_.empty() ? ioOK : file.Write(bytes_.data(), bytes_.size());
    const int closed = file.Close();
    return written ? written : closed;
  }

  std::string path_;
  std::optional<struct stat> existing_;
  std::vector<std::uint8_t> bytes_;
  bool failed_ = false;
  std::string cause_;
};

}  // namespace

std::unique_ptr<OutputDevice> MakeReportFile(const std::string& path, const struct stat* existing) {
  return std::make_unique<ReportFile>(path, existing);
}

}  // namespace sys
