#pragma once
// Waiting for a report's way out: the print spooler, or a character device
// such as an offline printer port, may never take it. Each wait ends at the
// report's time limit, counted from its opening, and at once when the
// program is asked to quit; the screen layer, which catches the signals,
// says where that shows (SetQuitWatch).
#include <poll.h>

#include <chrono>
#include <span>
#include <string>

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

enum class WaitEnd { Ready, TimedOut, Quit };

// Polls fds until one of them is ready (their revents filled in), deadline
// passes or the program is asked to quit; other signals are waited through.
// A failing poll counts as the deadline passed.
WaitEnd WaitForOutput(std::span<pollfd> fds, OutputClock::time_point deadline);

}  // namespace sys
