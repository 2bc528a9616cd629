// Moving what a line shows sideways by inserting and deleting a character, where that leaves
// fewer cells to write than writing the line's changes: a picture sliding in from an edge moves
// a column a frame.
#pragma once

#include <span>
#include <vector>

#include "platform/terminal/Look.h"

namespace kavelorn::platform::terminal {

struct CharacterShift {
  enum Kind { kInsert, kDelete };
  Kind kind;
  int column;
  friend bool operator==(const CharacterShift&, const CharacterShift&) = default;
};

// What the line shows after the shift: an insert pushes the cells from its column right and the
// last one out, a delete pulls them left; the cell made empty shows fill.
void ApplyShift(std::span<Look> line, CharacterShift shift, Look fill = kUnknownLook);

// The shifts, in order, that leave the fewest cells of shown differing from wanted, each shift
// counted as cost_in_cells cells; none when no shift pays.
std::vector<CharacterShift> ChooseShifts(std::span<const Look> shown, std::span<const Look> wanted,
                                         int cost_in_cells);

}  // namespace kavelorn::platform::terminal
