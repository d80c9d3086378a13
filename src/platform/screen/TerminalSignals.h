#pragma once
// Signal handling while the terminal driver owns the terminal.
//
// Signals that end the program by default (SEGV, ABRT, BUS, FPE, ILL, QUIT,
// USR1, USR2, ALRM, VTALRM, XCPU, PROF, PWR, STKFLT, IO, SYS, TRAP and the
// real-time signals: every catchable one but PIPE and XFSZ, which the
// program ignores, and those the event loop takes) put the terminal back with
// async-signal-safe calls only: a precomputed byte string written with
// write(2) and tcsetattr with the mode saved at start; then the signal is
// raised again with its default action; a print spooler that runs is
// ended first, with its process group (Spooler.h). INT, TERM, HUP, WINCH, TSTP and
// CONT only set a flag and wake the event loop through a pipe; INT, TERM
// and HUP also end a wait for the print spooler or a device (OutputWait.h).
//
// The fatal handler runs on a stack of its own (sigaltstack), so that a
// stack overflow too puts the terminal back.
#include <string_view>

namespace screen {

enum class SignalFlag { Quit, Resize, Suspend, Continued, Count };

// Saves the terminal mode and installs the handlers. Called before the
// screen is entered, and may be called again afterwards; only the first
// call saves anything.
void InstallSignalHandlers();
// The bytes a fatal signal writes to leave the screen.
void SetLeaveBytes(std::string_view bytes);
// Puts back the handlers that were there before.
void RemoveSignalHandlers();

// Clears the flag and tells whether it was set.
bool TakeSignal(SignalFlag flag);
// The first of SIGINT, SIGTERM and SIGHUP that arrived, or 0: the program
// then ends with 128 + that number.
int QuitSignal();
// The terminal's input ended without a signal (a terminal that was not the
// controlling one closed): counts as SIGHUP, the terminal going away.
void NoteTerminalGone();
// Readable when a flag has been set; the event loop polls it with input.
int SignalWakeFd();
// Drains the wake-up pipe.
void ClearSignalWake();
// Stops the process as SIGTSTP would; returns once it is continued.
void StopProcess();

}  // namespace screen
