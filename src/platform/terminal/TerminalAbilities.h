// What the terminal's description offers for drawing: its sequences, still with their
// parameters, and the flags that say how it behaves at the edges and when it erases.
#pragma once

#include <string>

namespace kavelorn::platform::terminal {

struct TerminalAbilities {
  std::string clear_all;     // and home the cursor
  std::string go_to;         // row, column
  std::string go_to_column;  // column
  std::string go_to_row;     // row
  std::string right;         // count
  std::string left;          // count
  std::string left_one;      // one column
  std::string line_start;
  std::string erase;  // count, from the cursor, which stays
  std::string erase_to_line_end;
  std::string insert_cells;  // count
  std::string delete_cells;  // count
  std::string band;          // top, bottom; homes the cursor
  std::string scroll_up;     // at the region's bottom line
  std::string scroll_down;   // at the region's top line
  std::string foreground;    // colour
  std::string background;    // colour
  std::string bold;
  std::string blink;
  std::string reverse;
  std::string normal;  // every attribute off, the terminal's own colours
  std::string repeat;  // character, count: the character that many times
  std::string wrap_off;
  std::string wrap_on;
  bool erases_in_background = false;  // erased cells take the pen's background
  bool wraps = false;                 // writing the last column moves to the next line
  bool wraps_late = false;            // ... only when the next character comes
  // Takes any colour as red, green and blue in SGR 38;2 and 48;2: its description says so
  // (RGB, or tmux's Tc), or its environment does (COLORTERM truecolor or 24bit).
  bool direct_colour = false;
};

// The abilities of the terminal curses has set up.
TerminalAbilities ReadTerminalAbilities();

// One string capability of that terminal's description (by its terminfo name), empty where it
// has none.
std::string TerminalSequence(const char* name);

// What leaves the screen as a full-screen program leaves it, after curses has left its own
// modes: nothing where the terminal has an alternate screen, whose leaving brings back what was
// there before; where it has none, clearing it with the cursor at the top, so that the program's
// last picture does not stay under the shell's prompt.
std::string ClearingWithoutAlternateScreen();

// A sequence with its parameters filled in.
std::string Expand(const std::string& sequence, int first, int second = 0);

}  // namespace kavelorn::platform::terminal
