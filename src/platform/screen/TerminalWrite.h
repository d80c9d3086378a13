#pragma once
// Writing the screen's bytes to the terminal, whole or not at all: a write
// cut short goes on with the rest, an interrupted one is made again, and one
// the terminal cannot take yet (EAGAIN, a non-blocking descriptor) waits
// until it can. A terminal that takes nothing for stallMs, or a write that
// fails otherwise, fails the whole: the caller then no longer knows what
// the terminal shows.
#include <string_view>

namespace screen {

// How long a terminal may take no byte before its output counts as failed.
inline constexpr int kTerminalStallMs = 1000;

// True once every byte is written.
bool WriteToTerminal(int fd, std::string_view bytes, int stallMs = kTerminalStallMs);

}  // namespace screen
