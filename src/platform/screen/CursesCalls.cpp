#include "platform/screen/CursesCalls.h"

#include <curses.h>
#include <term.h>

#include <cstdio>

namespace cursesio {
namespace {
SCREEN* g_screen = nullptr;
}  // namespace

bool Open() {
  g_screen = newterm(nullptr, stdout, stdin);
  if (g_screen == nullptr) return false;
  // A terminal that cannot place the cursor (dumb, a printing terminal)
  // would get every cell as a stream of blanks: refused as an unknown one.
  if (tigetstr("cup") == nullptr || tigetstr("cup") == reinterpret_cast<char*>(-1)) {
    endwin();
    delscreen(g_screen);
    g_screen = nullptr;
    return false;
  }
  raw();  // Ctrl+C, Ctrl+S, Ctrl+Q, Ctrl+Z arrive as keys
  noecho();
  nonl();
  meta(stdscr, TRUE);
  keypad(stdscr, FALSE);
  intrflush(stdscr, FALSE);
  if (has_colors()) start_color();
  return true;
}

void Close() {
  if (g_screen == nullptr) return;
  curs_set(1);
  endwin();
  delscreen(g_screen);
  g_screen = nullptr;
}

void Leave() {
  curs_set(1);
  endwin();
}

void Return() { reset_prog_mode(); }

int Colors() { return has_colors() ? COLORS : 0; }
int ColorPairs() { return has_colors() ? COLOR_PAIRS : 0; }
void InitPair(short pair, short fg, short bg) { init_pair(pair, fg, bg); }

int Lines() { return LINES; }
int Columns() { return COLS; }
void ResizeTo(int rows, int cols) { resizeterm(rows, cols); }
void RepaintAll() { clearok(curscr, TRUE); }

void DrawCell(int x, int y, wchar_t ch, bool bold, bool reverse, bool underline, short pair) {
  attr_t attrs = (bold ? A_BOLD : A_NORMAL) | (reverse ? A_REVERSE : A_NORMAL) | (underline ? A_UNDERLINE : A_NORMAL);
  wchar_t text[2] = {ch, L'\0'};
  cchar_t wide;
  setcchar(&wide, text, attrs, pair, nullptr);
  // The n-string form does not move the cursor, so writing the screen's last
  // cell cannot scroll it.
  mvadd_wchnstr(y, x, &wide, 1);
}

void ShowCursor(bool visible) { curs_set(visible ? 1 : 0); }
void MoveCursor(int x, int y) { move(y, x); }
void Refresh() { refresh(); }

std::string Capability(const char* name, const char* fallback) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return fallback;
  return value;
}

}  // namespace cursesio
