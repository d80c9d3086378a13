// The bare ncursesw program as C++: what loading the C++ runtime itself
// costs (the line is a std::string so that the runtime is linked).
#include <curses.h>

#include <clocale>
#include <string>

int main() {
  std::setlocale(LC_CTYPE, "");
  newterm(nullptr, stdout, stdin);
  raw();
  noecho();
  const std::string line = "bare curses ready";
  mvaddstr(0, 0, line.c_str());
  refresh();
  getch();
  endwin();
  return 0;
}
