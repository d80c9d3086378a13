/* The least an ncursesw program does: start, draw one line, wait for a
   key, end. The baseline of the start-up benchmarks. */
#include <curses.h>
#include <locale.h>

int main(void) {
  setlocale(LC_CTYPE, "");
  newterm(NULL, stdout, stdin);
  raw();
  noecho();
  mvaddstr(0, 0, "bare curses ready");
  refresh();
  getch();
  endwin();
  return 0;
}
