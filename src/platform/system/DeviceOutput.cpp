/*
 * Feeds report text to a device through a descriptor switched to non-blocking mode. Write goes on
 * until the device refuses more, hands the waiting to the OutputWaiter, and resumes once that says
 * Ready. One deadline, set at construction, covers the waits of all writes together. How the last
 * wait ended is kept for Cause, which turns a timeout or a cancellation into a message.
 */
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
  DeviceOutput(File file, std::string name)
      : file_(std::move(file)), deadline_(OutputClock::now() + OutputTimeLimit()), waiter_(std::move(name)) {
    const int fd = file_.Descriptor();
    // A constructor returns no error, so a failed switch is remembered for Write, which then
    // refuses to send: a blocking write could outlast the deadline.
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
      const WaitEnd end = waiter_.Wait(fds, deadline_);
      // Stored before the test, so that Cause can name the reason when the next line gives up.
      stopped_ = end;
      if (end != WaitEnd::Ready) return ioWriteError;
    }
    return ioOK;
  }

  int Close() override {
    waiter_.Done();
    return file_.Close();
  }

  std::string Cause() const override {
    if (stopped_ == WaitEnd::TimedOut) return "The device did not take the report within " + OutputTimeLimitText() + ".";
    if (stopped_ == WaitEnd::Cancelled) return "Printing was cancelled.";
    return "";
  }

 private:
  File file_;
  OutputClock::time_point deadline_;
  bool nonBlocking_ = false;
  int setupCause_ = 0;
  // How a wait for the device ended; Ready while none failed.
  WaitEnd stopped_ = WaitEnd::Ready;
  OutputWaiter waiter_;
};

}  // namespace

std::unique_ptr<OutputDevice> MakeDeviceOutput(File file, std::string name) {
  return std::make_unique<DeviceOutput>(std::move(file), std::move(name));
}

}  // namespace sys
