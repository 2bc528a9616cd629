// The peers of the program in a terminal: the least an ncursesw program does.
//   curses_peer screen          draws a framed colour 80x25 screen and waits for a key (the
//                               peer of the program's start-up)
//   curses_peer echo            shows each key typed, until q (the peer of its answer to a key)
//   curses_peer replay FRAMES   draws the frames of kavelorn-headless --frames one after the
//                               other, in the looks kavelorn's terminal gives them, each with
//                               one refresh: curses' own optimisation makes the bytes. For each
//                               stretch between the file's snapshots it tells standard error
//                                 stretch N frames FIRST-LAST bytes B repaint R
//                               (R: the bytes of a whole repaint of its last frame); its
//                               standard output must be a file, which holds what it wrote.
// bench/pty_timing.py times the program against them; scripts/measure-performance.sh counts
// the replay's bytes.
#include <curses.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string_view>

#include "FrameFile.h"
#include "platform/Cp437.h"
#include "platform/terminal/ColourMap.h"

namespace {

using kavelorn::bench::Frame;
using kavelorn::platform::Screen;
namespace terminal = kavelorn::platform::terminal;

// How many bytes curses has written to standard output, a file.
std::optional<long> Written() {
  std::fflush(stdout);
  const off_t at = ::lseek(STDOUT_FILENO, 0, SEEK_CUR);
  if (at < 0) return std::nullopt;
  return static_cast<long>(at);
}

void Draw(terminal::ColourMode mode, const Frame& frame) {
  for (int cell = 0; cell < Screen::kCells; ++cell) {
    const std::uint16_t word = frame.cells[cell];
    const terminal::CellStyle style = terminal::StyleOf(mode, static_cast<std::uint8_t>(word >> 8));
    attr_t attributes = A_NORMAL;
    if (style.bold) attributes |= A_BOLD;
    if (style.blink) attributes |= A_BLINK;
    if (style.reverse) attributes |= A_REVERSE;
    const wchar_t glyph[2] = {
        style.hide_glyph ? L' '
                         : static_cast<wchar_t>(kavelorn::platform::kCp437Glyphs[word & 0xFF]),
        L'\0'};
    cchar_t shown;
    setcchar(&shown, glyph, attributes, style.pair, nullptr);
    mvadd_wch(cell / Screen::kColumns, cell % Screen::kColumns, &shown);
  }
  curs_set(frame.cursor_shown ? 1 : 0);
  move(frame.cursor_row, frame.cursor_column);
  refresh();
}

int Replay(const char* path) {
  std::ifstream in(path);
  const auto file = kavelorn::bench::ReadFrames(in);
  if (!in.eof() || !file) {
    std::fprintf(stderr, "curses_peer: %s is no frame file\n", path);
    return 1;
  }
  if (!Written()) {
    std::fprintf(stderr, "curses_peer: the replay's standard output must be a file\n");
    return 2;
  }
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) return 1;
  raw();
  noecho();
  start_color();
  const terminal::ColourMode mode = terminal::ChooseColourMode(has_colors(), COLORS, COLOR_PAIRS);
  for (int pair = 1; pair <= terminal::PairCount(mode); ++pair) {
    const terminal::PairColours colours = terminal::ColoursOfPair(mode, pair);
    init_pair(static_cast<short>(pair), colours.foreground, colours.background);
  }
  int number = 0;
  for (const auto& [first, end] : file->Stretches()) {
    const long before = *Written();
    for (std::size_t i = first; i < end; ++i) Draw(mode, file->frames[i]);
    const long drawn = *Written();
    clearok(curscr, TRUE);
    refresh();
    std::fprintf(stderr, "stretch %d frames %zu-%zu bytes %ld repaint %ld\n", ++number, first + 1,
                 end, drawn - before, *Written() - drawn);
  }
  endwin();
  delscreen(screen);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc >= 2 ? argv[1] : "";
  std::setlocale(LC_ALL, "");
  if (mode == "replay" && argc == 3) return Replay(argv[2]);
  if ((mode != "screen" && mode != "echo") || argc != 2) return 2;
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
