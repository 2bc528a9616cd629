// Shows the cell memory in the terminal: the 80x25 grid centred, the cells around it in the
// border colour, every byte as its CP437 glyph. The frame writer writes each frame; curses
// clears the terminal for a redraw and shows the notice of a small one, and its picture of the
// screen is kept true, so that it can take over at any time.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Machine.h"
#include "platform/terminal/ColourMap.h"
#include "platform/terminal/FrameWriter.h"

namespace kavelorn::platform::terminal {

class StyledCells;

class Presenter {
 public:
  // Needs ncurses started on the terminal that output writes to; defines the colour pairs.
  Presenter(std::FILE* output, ColourMode mode);
  ~Presenter();
  Presenter(const Presenter&) = delete;  // its frame writer sends through it
  Presenter& operator=(const Presenter&) = delete;

  void Present(const Screen& screen);
  // Leaves the pen and the cursor as curses last left them, before curses writes again.
  void Release();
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
  // The whole terminal's cells: the grid's picture and its margins.
  void MakeFrame(const Screen& screen);
  // Tells curses what the row shows now: its cells from the first that changed to the last.
  void NoteRow(int row, bool redraw);
  void ClearByCurses();
  void Send(std::string_view bytes);
  void DrawNotice();
  std::optional<Place> ShownCursor(const Cursor& cursor) const;
  void SendCursorShape(const Cursor& cursor);

  std::FILE* output_;
  std::unique_ptr<StyledCells> styled_;  // of curses' own types, kept out of this header
  FrameWriter writer_;
  std::vector<std::uint16_t> frame_;  // what the terminal is to show, line after line
  std::vector<std::uint16_t> noted_;  // what curses knows it shows
  bool valid_ = false;
  int lines_ = 0;
  int columns_ = 0;
  int top_ = 0;
  int left_ = 0;
  int cursor_visibility_ = -1;
  std::optional<bool> block_cursor_;  // the cursor shape last sent
};

}  // namespace kavelorn::platform::terminal
