// Shows the cell memory in the terminal through ncurses: the 80x25 grid centred, the cells
// around it in the border colour, every byte as its CP437 glyph. Only cells that changed since
// the last frame are written, with one update of the terminal a frame.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/Machine.h"
#include "platform/terminal/ColourMap.h"

namespace kavelorn::platform::terminal {

class StyledCells;

class Presenter {
 public:
  // Needs ncurses started on the terminal that output writes to; defines the colour pairs.
  Presenter(std::FILE* output, ColourMode mode);
  ~Presenter();

  void Present(const Screen& screen);
  // The terminal's picture is lost (a resize, a return from suspension): redraw it all.
  void Invalidate() { valid_ = false; }
  // Puts the terminal's own cursor shape back, when the program changed it.
  void RestoreCursorShape();
  // What gives the cursor the style the terminal's user configured; empty where the terminal
  // takes no cursor styles.
  static std::string ConfiguredCursorSequence();
  // The terminal's own bell.
  void Ring();
  // Sends a control sequence that curses has no call for, after what curses has sent.
  void SendControl(const char* sequence);

 private:
  // The row's cells from the first that changed to the last, or all of them to redraw.
  void DrawRow(int row, const Screen::CellMemory& picture, bool redraw);
  void DrawMargins(std::uint8_t border);
  void DrawNotice();
  void PlaceCursor(const Cursor& cursor);
  void SendCursorShape(const Cursor& cursor);

  std::FILE* output_;
  ColourMode mode_;
  std::unique_ptr<StyledCells> styled_;  // of curses' own types, kept out of this header
  Screen::CellMemory shown_{};           // what the terminal shows (TerminalCells)
  std::uint8_t shown_border_ = 0;
  bool valid_ = false;
  int lines_ = 0;
  int columns_ = 0;
  int top_ = 0;
  int left_ = 0;
  int cursor_visibility_ = -1;
  std::optional<bool> block_cursor_;  // the cursor shape last sent
};

}  // namespace kavelorn::platform::terminal
