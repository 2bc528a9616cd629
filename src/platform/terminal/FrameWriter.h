// Turns what the terminal shows into the next frame with few bytes: it keeps what it wrote
// (each cell's look, the pen, the cursor) and writes only what differs, scrolling lines and
// shifting characters where a picture moves, erasing runs of blanks where the terminal erases
// in the pen's background, and changing the pen only for what shows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/ColourMap.h"
#include "platform/terminal/CursorMoves.h"
#include "platform/terminal/Look.h"
#include "platform/terminal/PenChanges.h"
#include "platform/terminal/TerminalAbilities.h"

namespace kavelorn::platform::terminal {

class FrameWriter {
 public:
  // What the writer writes goes to send, a stretch at a time as it is made, so that the
  // terminal has a large frame's first bytes before its last are made.
  FrameWriter(TerminalAbilities abilities, ColourMode mode,
              std::function<void(std::string_view)> send);

  // The terminal was just cleared to its own colours by curses, which leaves the pen reset and
  // the cursor where this writer does not know it.
  void Cleared(int width, int height);
  // Makes the terminal show the cells (CP437 glyph | attribute << 8, width a row, row after
  // row, as at the last Cleared) and leaves the cursor at cursor, when there is one.
  void Write(std::span<const std::uint16_t> cells, std::optional<Place> cursor);
  // Leaves the pen reset and the cursor at place, as another writer expects them.
  void Release(Place place);

 private:
  Look LookOf(std::uint16_t cell) const;
  // The pen that writes the look, from the pen the terminal has (unknown when empty).
  Pen PenFor(Look look, const std::optional<Pen>& from) const;
  // Whether writing the screen's last cell scrolls it.
  bool LastCellScrolls() const { return abilities_.wraps && !abilities_.wraps_late; }
  const std::string& TextOf(Look look) const;
  // What a cell erased with the pen shows: its background where the terminal erases so.
  Look ErasedLook() const;
  // Whether the description repeats the look's character: it repeats one of a byte, and
  // terminals repeat no other (tmux).
  bool Repeats(Look look) const;
  // The cost in bytes of writing the cells from..to-1 of a row with the pen as it is.
  std::size_t WritingCost(int row, int from, int to);

  void Flush();
  void ClearInBackground();
  void Scroll();
  void Shift(int row);
  void WriteRow(int row);
  int WriteStretch(int row, int column);
  int Erase(int row, int column);
  int Repeat(int row, int column);
  void Put(int row, int column);
  void MoveTo(Place place);
  // Before a character is written: where the cursor waits to wrap, the character lands at the
  // start of the next line.
  void MoveToWrite(Place place);
  void Advance(int row, int column);
  void ChangePen(const Pen& pen);
  int NextDiffering(int row, int column) const;
  Look& Shown(int row, int column) { return shown_[row * width_ + column]; }
  Look Shown(int row, int column) const { return shown_[row * width_ + column]; }
  Look Wanted(int row, int column) const { return wanted_[row * width_ + column]; }

  TerminalAbilities abilities_;
  ColourMode mode_;
  std::function<void(std::string_view)> send_;
  PenChanges pens_;
  std::array<Pen, 256> pen_of_attribute_;
  std::array<bool, 256> hides_glyph_;
  std::array<std::string, 256> glyph_text_;
  int width_ = 0;
  int height_ = 0;
  std::vector<Look> shown_;
  std::vector<Look> wanted_;
  std::optional<Pen> pen_;
  std::optional<Place> cursor_;
  std::optional<Place> wrap_lands_;  // where a character lands when the cursor waits to wrap
  bool cleared_ = false;
  std::string out_;
};

}  // namespace kavelorn::platform::terminal
