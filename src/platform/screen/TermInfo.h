#pragma once
// The terminal's description from the terminfo database (ncurses' terminfo
// library). ncurses declares a global `struct screen`, which clashes with
// our namespace of that name, so <term.h> is included only in TermInfo.cpp
// and this header uses neither.
#include <string>

namespace terminfo {

// Reads the description of $TERM for standard output; writes nothing to the
// terminal. False when the type is unknown or cannot place the cursor (dumb,
// a printing terminal), which would get every cell as a stream of blanks.
bool Load();
// Frees the description Load read.
void Unload();

// A string capability without its padding delays, or "" where the terminal
// has none.
std::string String(const char* name);
// A numeric capability, or -1 where the terminal has none.
int Number(const char* name);
bool Flag(const char* name);
// A capability's string with its parameters put in.
std::string Format(const std::string& capability, int p1, int p2);

}  // namespace terminfo
