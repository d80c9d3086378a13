#pragma once
// The few ncursesw calls the curses driver makes, behind plain functions.
// ncurses declares a global `struct screen`, which clashes with our namespace
// of that name, so <curses.h> is included only in CursesCalls.cpp and this
// header uses neither.
#include <string>

namespace cursesio {

// newterm on standard input/output in raw mode, no echo, keypad decoding off,
// colours started where the terminal has them. False if the terminal cannot
// be driven.
bool Open();
// endwin, then frees the screen.
void Close();
// Leaves the screen for a while (endwin) and comes back (program mode).
// The cursor's visibility is the caller's: curs_set would send its bytes in
// a write of their own.
void Leave();
void Return();

int Colors();  // 0 without colour
int ColorPairs();
void InitPair(short pair, short fg, short bg);

int Lines();
int Columns();
void ResizeTo(int rows, int cols);
// The next refresh repaints the whole screen.
void RepaintAll();

// A look of cells (attributes and colour pair) made once and numbered, so
// that a run of cells needs no attribute work per cell.
int MakeStyle(bool bold, bool reverse, bool underline, short pair);
// One screen cell as ncurses is given it: a character in a style.
struct Glyph {
  wchar_t ch = L' ';
  int style = 0;
};
// Writes n cells of row y from column x, in one call.
void DrawRun(int x, int y, const Glyph* glyphs, int n);
void MoveCursor(int x, int y);
void Refresh();

// A terminfo string capability, or the fallback where the terminal has none.
std::string Capability(const char* name, const char* fallback);

}  // namespace cursesio
