// The drawing sequences of xterm-256color's description, as the tests' terminal.
#pragma once

#include "platform/terminal/TerminalAbilities.h"

namespace kavelorn::platform::terminal {

inline TerminalAbilities XtermAbilities() {
  TerminalAbilities abilities;
  // %i adds one to the parameters, so callers count lines and columns from zero.
  abilities.go_to = "\x1b[%i%p1%d;%p2%dH";
  abilities.go_to_column = "\x1b[%i%p1%dG";
  abilities.go_to_row = "\x1b[%i%p1%dd";
  abilities.right = "\x1b[%p1%dC";
  abilities.left = "\x1b[%p1%dD";
  abilities.left_one = "\b";
  abilities.line_start = "\r";
  // Colours below 8 become 30 to 37, those below 16 become 90 to 97, and the rest take the 38;5
  // form: 1 gives 31, 14 gives 96, 227 gives 38;5;227.
  abilities.foreground = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  abilities.background = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
  abilities.bold = "\x1b[1m";
  abilities.blink = "\x1b[5m";
  abilities.reverse = "\x1b[7m";
  abilities.normal = "\x1b(B\x1b[m";
  return abilities;
}

}  // namespace kavelorn::platform::terminal
