// ncurses with wide characters, for the terminal files only.
#pragma once

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

// term.h defines these as macros over the current terminal; they clash with ordinary names.
#undef lines
#undef columns
#undef newline
