// The least a full-screen program does on a terminal: opens the curses screen as the program's
// terminal backend does, shows it and closes it again. The start-up benchmark's reference.
#include <curses.h>

#include <clocale>
#include <cstdio>

int main() {
  std::setlocale(LC_CTYPE, "");
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) return 1;
  set_term(screen);
  raw();
  noecho();
  nonl();
  if (has_colors()) start_color();
  erase();
  refresh();
  endwin();
  delscreen(screen);
  return 0;
}
