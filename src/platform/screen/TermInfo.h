#pragma once
// The terminal's description from the terminfo database (ncurses' terminfo
// library). ncurses declares a global `struct screen`, which clashes with
// our namespace of that name, so <term.h> is included only in TermInfo.cpp
// and this header uses neither.
#include <string>
#include <string_view>

namespace terminfo {

// Reads the description of $TERM for standard output; writes nothing to the
// terminal. False when the type is unknown or cannot place the cursor (dumb,
// a printing terminal, or a cup not safe to format), which would get every
// cell as a stream of blanks.
bool Load();
// Frees the description Load read.
void Unload();

// A string capability without its padding delays, or "" where the terminal
// has none.
std::string String(const char* name);
// A string capability that Varnok gives `params` numbers (cup 2, hpa 1, ...),
// or "" where the terminal has none or its string is not safe to format
// (UsesOnlyNumbers).
std::string Parameterized(const char* name, int params);
// Whether a capability's string asks for nothing but the first `params`
// parameters as numbers: no %s or %l (a parameter taken as a string) and
// no %p beyond them, which the terminfo library would read from memory that
// holds no parameter.
bool UsesOnlyNumbers(std::string_view capability, int params);
// A numeric capability, or -1 where the terminal has none.
int Number(const char* name);
bool Flag(const char* name);
// A capability's string with its parameters put in.
std::string Format(const std::string& capability, int p1, int p2);

}  // namespace terminfo
