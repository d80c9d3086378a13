#include "platform/system/OutputWait.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <utility>
#include <vector>

namespace sys {

namespace {

constexpr std::chrono::milliseconds kDefaultLimit{30000};

std::chrono::milliseconds g_limit = kDefaultLimit;
int g_wakeFd = -1;
bool (*g_quitRequested)() = nullptr;
WaitNotice* g_notice = nullptr;
// How often a shown notice is asked what was typed.
constexpr std::chrono::milliseconds kKeyLook{20};

// Empties the non-blocking wake-up pipe, so that a signal that asks nothing
// of this wait does not end every poll after it at once. The signal's own
// flag stays set for the event loop.
void DrainWake() {
  char buffer[64];
  while (::read(g_wakeFd, buffer, sizeof buffer) > 0) {
  }
}

}  // namespace

std::chrono::milliseconds OutputTimeLimit() { return g_limit; }

void SetOutputTimeLimit(std::chrono::milliseconds limit) {
  g_limit = limit.count() > 0 ? limit : kDefaultLimit;
}

std::string OutputTimeLimitText() {
  const long long ms = g_limit.count();
  char text[32];
  // 1000 gives "1 second", 1500 gives "1.5 seconds".
  if (ms % 1000 == 0) {
    std::snprintf(text, sizeof text, "%lld second%s", ms / 1000, ms == 1000 ? "" : "s");
  } else {
    std::snprintf(text, sizeof text, "%.1f seconds", static_cast<double>(ms) / 1000.0);
  }
  return text;
}

void SetQuitWatch(int wakeFd, bool (*quitRequested)()) {
  g_wakeFd = wakeFd;
  g_quitRequested = quitRequested;
}

bool QuitRequested() { return g_quitRequested != nullptr && g_quitRequested(); }

void SetWaitNotice(WaitNotice* notice) { g_notice = notice; }

WaitEnd OutputWaiter::Wait(std::span<pollfd> fds, OutputClock::time_point deadline) {
  std::vector<pollfd> all(fds.begin(), fds.end());
  const bool watching = g_wakeFd >= 0;
  if (watching) all.push_back({g_wakeFd, POLLIN, 0});
  if (!began_) {
    began_ = true;
    showAt_ = OutputClock::now() + kNoticeAfter;
  }
  while (true) {
    if (QuitRequested()) return WaitEnd::Quit;
    auto now = OutputClock::now();
    if (shown_ == nullptr && g_notice != nullptr && now >= showAt_) {
      shown_ = g_notice;
      shown_->Show(what_);
      now = OutputClock::now();
    }
    if (shown_ != nullptr && shown_->Cancelled()) return WaitEnd::Cancelled;
    if (now >= deadline) return WaitEnd::TimedOut;
    // Until the notice shows, then between looks at the keyboard.
    auto until = deadline;
    if (shown_ == nullptr && g_notice != nullptr) until = std::min(until, showAt_);
    if (shown_ != nullptr) until = std::min(until, now + kKeyLook);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
    const int ready = ::poll(all.data(), all.size(), static_cast<int>(std::clamp<long long>(left, 0, INT_MAX)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return WaitEnd::TimedOut;
    if (watching && all.back().revents != 0) DrainWake();
    bool any = false;
    for (std::size_t i = 0; i < fds.size(); ++i) {
      fds[i].revents = all[i].revents;
      any = any || all[i].revents != 0;
    }
    if (any) return WaitEnd::Ready;
  }
}

void OutputWaiter::Done() {
  if (shown_ != nullptr) std::exchange(shown_, nullptr)->Hide();
}

}  // namespace sys
