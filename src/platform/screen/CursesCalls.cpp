#include "platform/screen/CursesCalls.h"

#include <curses.h>
#include <term.h>

#include <cstdio>
#include <vector>

namespace cursesio {
namespace {
SCREEN* g_screen = nullptr;
std::vector<cchar_t> g_styles;  // a blank in each style MakeStyle made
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
  // Until its first endwin, ncurses sends its output at every cursor move,
  // and it stops an update to look for typeahead every few lines: leaving
  // the screen before anything is drawn, and no typeahead check, make each
  // refresh one write. The first refresh enters the screen again.
  typeahead(-1);
  endwin();
  return true;
}

void Close() {
  if (g_screen == nullptr) return;
  endwin();
  delscreen(g_screen);
  g_screen = nullptr;
  g_styles.clear();
}

void Leave() { endwin(); }

void Return() { reset_prog_mode(); }

int Colors() { return has_colors() ? COLORS : 0; }
int ColorPairs() { return has_colors() ? COLOR_PAIRS : 0; }
void InitPair(short pair, short fg, short bg) { init_pair(pair, fg, bg); }

int Lines() { return LINES; }
int Columns() { return COLS; }
void ResizeTo(int rows, int cols) { resizeterm(rows, cols); }
void RepaintAll() { clearok(curscr, TRUE); }

int MakeStyle(bool bold, bool reverse, bool underline, short pair) {
  const attr_t attrs = (bold ? A_BOLD : A_NORMAL) | (reverse ? A_REVERSE : A_NORMAL) |
                       (underline ? A_UNDERLINE : A_NORMAL);
  const wchar_t blank[2] = {L' ', L'\0'};
  cchar_t cell;
  setcchar(&cell, blank, attrs, pair, nullptr);
  g_styles.push_back(cell);
  return static_cast<int>(g_styles.size() - 1);
}

void DrawRun(int x, int y, const Glyph* glyphs, int n) {
  static std::vector<cchar_t> run;
  run.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // The style's blank with its character put in: a code page 437 glyph
    // is always one spacing character, so the rest of the cell stays.
    cchar_t& cell = run[static_cast<std::size_t>(i)];
    cell = g_styles[static_cast<std::size_t>(glyphs[i].style)];
    cell.chars[0] = glyphs[i].ch;
  }
  // The n-string form does not move the cursor, so writing the screen's last
  // cell cannot scroll it.
  mvadd_wchnstr(y, x, run.data(), n);
}


void MoveCursor(int x, int y) { move(y, x); }
void Refresh() { refresh(); }

std::string Capability(const char* name, const char* fallback) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return fallback;
  return value;
}

}  // namespace cursesio
