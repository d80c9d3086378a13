#include "platform/system/DeviceOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/system/FailureCause.h"
#include "platform/system/Fault.h"
#include "platform/system/OutputWait.h"

namespace sys {

namespace {

class DeviceOutput final : public OutputDevice {
 public:
  explicit DeviceOutput(File file) : file_(std::move(file)), deadline_(OutputClock::now() + OutputTimeLimit()) {
    const int fd = file_.Descriptor();
    nonBlocking_ = ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) == 0;
    if (!nonBlocking_) setupCause_ = errno;
  }

  int Write(std::string_view text) override {
    if (const int fault = CheckFault(FaultOp::Write)) return fault;
    if (!file_.IsOpen()) return Fail(ioWriteError, EBADF);
    if (!nonBlocking_) return Fail(ioWriteError, setupCause_);
    while (!text.empty()) {
      const ssize_t w = ::write(file_.Descriptor(), text.data(), text.size());
      if (w > 0) {
        text.remove_prefix(static_cast<std::size_t>(w));
        continue;
      }
      if (w < 0 && errno == EINTR) continue;
      // The device's own error (a full disk for /dev/full) is the cause.
      if (w == 0) return Fail(ioWriteError, 0);
      if (errno != EAGAIN) return Fail(ioWriteError, errno);
      pollfd fds[] = {{file_.Descriptor(), POLLOUT, 0}};
      const WaitEnd end = WaitForOutput(fds, deadline_);
      if (end == WaitEnd::TimedOut) timedOut_ = true;
      if (end != WaitEnd::Ready) return ioWriteError;
    }
    return ioOK;
  }

  int Close() override { return file_.Close(); }

  std::string Cause() const override {
    return timedOut_ ? "The device did not take the report within " + OutputTimeLimitText() + "." : "";
  }

 private:
  File file_;
  OutputClock::time_point deadline_;
  bool nonBlocking_ = false;
  bool timedOut_ = false;
  int setupCause_ = 0;
};

}  // namespace

std::unique_ptr<OutputDevice> MakeDeviceOutput(File file) { return std::make_unique<DeviceOutput>(std::move(file)); }

}  // namespace sys
