#pragma once
// Waiting for a report's way out: the print spooler, or a character device
// such as an offline printer port, may never take it. Each wait ends at the
// report's time limit, counted from its opening, and at once when the
// program is asked to quit; the screen layer, which catches the signals,
// says where that shows (SetQuitWatch). A wait that lasts shows a notice
// through which the user may cancel it (SetWaitNotice).
#include <poll.h>

#include <chrono>
#include <span>
#include <string>
#include <utility>

namespace sys {

using OutputClock = std::chrono::steady_clock;

// How long a report may take to reach its spooler or device: 30 seconds,
// unless a test set another limit (zero puts the 30 seconds back).
std::chrono::milliseconds OutputTimeLimit();
void SetOutputTimeLimit(std::chrono::milliseconds limit);
// The limit as a cause line says it: "30 seconds".
std::string OutputTimeLimitText();

// wakeFd becomes readable when a signal arrived; quitRequested tells whether
// one asked the program to end. -1 and nullptr remove the watch.
void SetQuitWatch(int wakeFd, bool (*quitRequested)());
bool QuitRequested();

enum class WaitEnd { Ready, TimedOut, Quit, Cancelled };

// What a report's wait shows once it has lasted a moment (kNoticeAfter),
// set by the layer that draws: this layer shows no view.
class WaitNotice {
 public:
  virtual ~WaitNotice() = default;
  // The wait for what ("lp", "/dev/lp0") goes on: show it, offering Cancel.
  virtual void Show(const std::string& what) = 0;
  // Reads what was typed since, without waiting: true when it cancels.
  virtual bool Cancelled() = 0;
  // The wait is over: the notice goes, and what was typed during it with it.
  virtual void Hide() = 0;
};

// nullptr: waits show nothing (the default, and the commands without a
// screen).
void SetWaitNotice(WaitNotice* notice);

inline constexpr std::chrono::milliseconds kNoticeAfter{500};

// The waits of one report for the way out named what. From kNoticeAfter
// after the first of them began, the notice is shown (until Done, or the
// waiter's end) and looked at between short polls.
class OutputWaiter {
 public:
  explicit OutputWaiter(std::string what) : what_(std::move(what)) {}
  ~OutputWaiter() { Done(); }
  OutputWaiter(const OutputWaiter&) = delete;
  OutputWaiter& operator=(const OutputWaiter&) = delete;

  // Polls fds until one of them is ready (their revents filled in),
  // deadline passes, the program is asked to quit or the user cancels;
  // other signals are waited through. A failing poll counts as the deadline
  // passed.
  WaitEnd Wait(std::span<pollfd> fds, OutputClock::time_point deadline);
  // The report's waits are over: the notice goes.
  void Done();

 private:
  std::string what_;
  bool began_ = false;
  OutputClock::time_point showAt_{};
  WaitNotice* shown_ = nullptr;
};

}  // namespace sys
