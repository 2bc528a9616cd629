// The peers of the program in a terminal: the least an ncursesw program does.
//   curses_peer screen   draws a framed colour 80x25 screen and waits for a key (the peer of
//                        the program's start-up)
//   curses_peer echo     shows each key typed, until q (the peer of its answer to a key)
// bench/pty_timing.py times the program against them.
#include <curses.h>

#include <clocale>
#include <string_view>

int main(int argc, char** argv) {
  const std::string_view mode = argc == 2 ? argv[1] : "";
  if (mode != "screen" && mode != "echo") return 2;
  std::setlocale(LC_ALL, "");
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) return 1;
  raw();
  noecho();
  keypad(stdscr, TRUE);
  if (mode == "screen") {
    start_color();
    init_pair(1, COLOR_YELLOW, COLOR_BLUE);
    bkgd(COLOR_PAIR(1));
    box(stdscr, 0, 0);
    mvaddstr(12, 36, "KAVELORN");
    refresh();
    getch();
  } else {
    refresh();
    for (int column = 0;; column = (column + 1) % 80) {
      const int key = getch();
      if (key == 'q') break;
      mvaddch(0, column, static_cast<chtype>(key));
      refresh();
    }
  }
  endwin();
  delscreen(screen);
  return 0;
}
