// The byte bound of a terminal's frames: for each frame, the fewest bytes that turn the
// terminal's previous frame into it with the capabilities terminfo gives the terminal, the best
// of
//   (a) cursor addressing, one SGR for each change of looks and the characters of every changed
//       run (a run of unchanged cells is rewritten where that is cheaper than addressing, and
//       where the terminal erases in the pen's background, a run of blanks erased where that is
//       cheaper than writing it);
//   (b) scrolling a band (csr with ind/ri, or dl/il) by the rows a picture moved, then (a);
//   (c) inserting or deleting characters in each line (ich/dch) where its cells moved, then (a);
//   (d) a clear and a whole repaint;
// glyphs in UTF-8, looks as kavelorn's terminal shows them.
//   byte_bound FRAMES   (TERM names the terminal, COLORTERM says where it takes direct
//                       colour; 80x25)
// prints for each stretch between the frame file's snapshots its bytes, and what a whole
// repaint of its last frame costs:
//   stretch N frames FIRST-LAST bytes B repaint R
#include <curses.h>
#include <term.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "FrameFile.h"
#include "platform/Cp437.h"
#include "platform/terminal/ColourMap.h"
#include "platform/terminal/TerminalAbilities.h"
#include "platform/vga/VgaText.h"

namespace {

using kavelorn::bench::Frame;
using kavelorn::platform::Screen;
namespace terminal = kavelorn::platform::terminal;

constexpr int kRows = Screen::kRows;
constexpr int kColumns = Screen::kColumns;
constexpr std::size_t kNever = 1'000'000'000;

// How a cell shows: a blank shows only its background (and reverse, without colours).
struct Look {
  bool known = false;
  bool blank = true;
  char32_t glyph = U' ';
  short foreground = -1;
  short background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const Look& other) const {
    if (!known || !other.known) return false;
    if (blank != other.blank || background != other.background || reverse != other.reverse) {
      return false;
    }
    return blank || (glyph == other.glyph && foreground == other.foreground && bold == other.bold &&
                     blink == other.blink);
  }
};

using Picture = std::vector<Look>;  // row after row

// The pen: the SGR state of the terminal; unknown after a start.
struct Pen {
  bool known = false;
  short foreground = -1;
  short background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

std::size_t Length(const char* capability) {
  return capability == nullptr || capability == reinterpret_cast<char*>(-1)
             ? kNever
             : std::string_view(capability).size();
}

const char* Capability(const char* name) {
  char* value = tigetstr(name);
  return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

std::size_t Parameterised(const char* name, int a) {
  const char* capability = Capability(name);
  return capability == nullptr ? kNever : Length(tiparm(capability, a));
}

std::size_t Parameterised(const char* name, int a, int b) {
  const char* capability = Capability(name);
  return capability == nullptr ? kNever : Length(tiparm(capability, a, b));
}

class Costs {
 public:
  explicit Costs(terminal::ColourMode mode) : mode_(mode) {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        address_[row][column] = Parameterised("cup", row, column);
      }
    }
    for (int n = 0; n <= kColumns; ++n) {
      column_address_[n] = std::min(Parameterised("hpa", n), kNever);
      forward_[n] = Parameterised("cuf", n);
      insert_[n] = std::min(Parameterised("ich", n), n == 1 ? Length(Capability("ich1")) : kNever);
      delete_[n] = std::min(Parameterised("dch", n), n == 1 ? Length(Capability("dch1")) : kNever);
      erase_[n] = Parameterised("ech", n);
    }
    for (int n = 0; n <= kRows; ++n) {
      index_[n] = std::min(Parameterised("indn", n), n * Length(Capability("ind")));
      reverse_index_[n] = std::min(Parameterised("rin", n), n * Length(Capability("ri")));
      insert_lines_[n] = std::min(Parameterised("il", n), n * Length(Capability("il1")));
      delete_lines_[n] = std::min(Parameterised("dl", n), n * Length(Capability("dl1")));
    }
    for (int top = 0; top < kRows; ++top) {
      for (int bottom = top; bottom < kRows; ++bottom) {
        region_[top][bottom] = Parameterised("csr", top, bottom);
      }
    }
    for (int colour = 0; colour < 256; ++colour) {
      foreground_[colour] = Parameterised("setaf", colour);
      background_[colour] = Parameterised("setab", colour);
    }
    // A terminal that takes direct colour gets the VGA's colours as red, green and blue.
    const bool indexed = mode == terminal::ColourMode::k256 || mode == terminal::ColourMode::k16;
    if (terminal::ReadTerminalAbilities().direct_colour && indexed) {
      for (int pc = 0; pc < 16; ++pc) {
        const short colour = mode == terminal::ColourMode::k256 ? terminal::kNearest256[pc]
                                                                : terminal::AnsiColour(pc);
        const auto rgb = kavelorn::platform::vga::kPalette[pc];
        const std::string sgr = "\x1b[38;2;" + std::to_string(rgb >> 16 & 0xFF) + ';' +
                                std::to_string(rgb >> 8 & 0xFF) + ';' + std::to_string(rgb & 0xFF) +
                                'm';
        foreground_[colour] = background_[colour] = sgr.size();
      }
    }
    reset_ = Length(Capability("sgr0"));
    default_colours_ = Length(Capability("op"));
    bold_ = Length(Capability("bold"));
    blink_ = Length(Capability("blink"));
    reverse_ = Length(Capability("rev"));
    clear_ = Length(Capability("clear"));
    hide_cursor_ = Length(Capability("civis"));
    show_cursor_ = Length(Capability("cnorm"));
    to_line_end_ = Length(Capability("el"));
    erases_in_background_ = tigetflag("bce") > 0;
  }

  Look LookOf(std::uint16_t cell) const {
    const auto glyph = static_cast<std::uint8_t>(cell & 0xFF);
    const terminal::CellStyle style =
        terminal::StyleOf(mode_, static_cast<std::uint8_t>(cell >> 8));
    Look look;
    look.known = true;
    if (style.pair > 0) {
      const terminal::PairColours colours = terminal::ColoursOfPair(mode_, style.pair);
      look.foreground = colours.foreground;
      look.background = colours.background;
    }
    look.reverse = style.reverse;
    look.blank = style.hide_glyph || glyph == ' ' || glyph == 0x00 || glyph == 0xFF ||
                 (style.pair > 0 && look.foreground == look.background && !style.bold);
    if (!look.blank) {
      look.glyph = kavelorn::platform::kCp437Glyphs[glyph];
      look.bold = style.bold;
      look.blink = style.blink;
    }
    return look;
  }

  // Moving the cursor from where it is (row -1 when unknown) to a place.
  std::size_t Move(int from_row, int from_column, int row, int column) const {
    if (from_row == row && from_column == column) return 0;
    std::size_t cost = address_[row][column];
    if (from_row == row) {
      cost = std::min(cost, column_address_[column]);
      if (column > from_column) cost = std::min(cost, forward_[column - from_column]);
    }
    return cost;
  }

  // Changing the pen so that it writes the look; changes pen.
  std::size_t ChangePen(Pen& pen, const Look& look) const {
    const bool fits =
        pen.known && pen.reverse == look.reverse && pen.background == look.background &&
        (look.blank ||
         (pen.foreground == look.foreground && pen.bold == look.bold && pen.blink == look.blink));
    if (fits) return 0;
    std::size_t cost = 0;
    const bool drops = !pen.known || (pen.reverse && !look.reverse) ||
                       (!look.blank && ((pen.bold && !look.bold) || (pen.blink && !look.blink)));
    if (drops) {
      cost += reset_;
      pen = Pen{.known = true};
    }
    if (look.reverse && !pen.reverse) cost += reverse_;
    if (!look.blank) {
      if (look.bold && !pen.bold) cost += bold_;
      if (look.blink && !pen.blink) cost += blink_;
      pen.bold = look.bold;
      pen.blink = look.blink;
    }
    const bool foreground = !look.blank && pen.foreground != look.foreground;
    const bool background = pen.background != look.background;
    if ((foreground && look.foreground < 0) || (background && look.background < 0)) {
      cost += default_colours_;
      pen.foreground = pen.background = -1;
    }
    if (!look.blank && pen.foreground != look.foreground) cost += foreground_[look.foreground];
    if (pen.background != look.background) cost += background_[look.background];
    if (!look.blank) pen.foreground = look.foreground;
    pen.background = look.background;
    pen.reverse = look.reverse;
    return cost;
  }

  std::size_t clearing() const { return reset_ + clear_; }
  std::size_t cursor_visibility(bool shown) const { return shown ? show_cursor_ : hide_cursor_; }
  // Erasing n cells from the cursor, or to the line's end, in the pen's background: never
  // where the terminal erases to its own colours.
  std::size_t erase(int n, bool to_line_end) const {
    if (!erases_in_background_) return kNever;
    return std::min(erase_[n], to_line_end ? to_line_end_ : kNever);
  }
  std::size_t insert(int n) const { return insert_[n]; }
  std::size_t remove(int n) const { return delete_[n]; }
  std::size_t address(int row, int column) const { return address_[row][column]; }
  std::size_t region(int top, int bottom) const { return region_[top][bottom]; }
  std::size_t index(int n) const { return index_[n]; }
  std::size_t reverse_index(int n) const { return reverse_index_[n]; }
  std::size_t insert_lines(int n) const { return insert_lines_[n]; }
  std::size_t delete_lines(int n) const { return delete_lines_[n]; }

 private:
  terminal::ColourMode mode_;
  std::size_t address_[kRows][kColumns];
  std::size_t column_address_[kColumns + 1];
  std::size_t forward_[kColumns + 1];
  std::size_t insert_[kColumns + 1];
  std::size_t delete_[kColumns + 1];
  std::size_t erase_[kColumns + 1];
  std::size_t index_[kRows + 1];
  std::size_t reverse_index_[kRows + 1];
  std::size_t insert_lines_[kRows + 1];
  std::size_t delete_lines_[kRows + 1];
  std::size_t region_[kRows][kRows];
  std::size_t foreground_[256];
  std::size_t background_[256];
  std::size_t reset_, default_colours_, bold_, blink_, reverse_, clear_, hide_cursor_, show_cursor_,
      to_line_end_;
  bool erases_in_background_;
};

std::size_t GlyphBytes(const Look& look) {
  std::string text;
  kavelorn::platform::AppendUtf8(text, look.blank ? U' ' : look.glyph);
  return text.size();
}

// What the terminal has: its picture, the pen and the cursor (row -1 when unknown).
struct Terminal {
  Picture shown = Picture(kRows * kColumns);
  Pen pen;
  int row = -1;
  int column = 0;
  bool cursor_shown = true;
};

// (a) for one row: its changed runs written, a gap of unchanged cells rewritten where that is
// cheaper than moving over it, and a run of blanks erased where that is cheaper than writing.
std::size_t WriteRow(const Costs& costs, Terminal& terminal, const Picture& wanted, int row) {
  std::size_t cost = 0;
  const Look* shown = &terminal.shown[row * kColumns];
  const Look* want = &wanted[row * kColumns];
  for (int column = 0; column < kColumns; ++column) {
    if (shown[column] == want[column]) continue;
    // Rewriting the unchanged gap before this cell, when the cursor is on the row before it.
    std::size_t move = costs.Move(terminal.row, terminal.column, row, column);
    if (terminal.row == row && terminal.column < column) {
      Pen pen = terminal.pen;
      std::size_t rewrite = 0;
      for (int gap = terminal.column; gap < column; ++gap) {
        rewrite += costs.ChangePen(pen, want[gap]) + GlyphBytes(want[gap]);
      }
      if (rewrite < move) {
        move = rewrite;
        terminal.pen = pen;
      }
    }
    cost += move + costs.ChangePen(terminal.pen, want[column]);
    // A run of blanks of one look is erased where that is cheaper than writing it.
    int blanks = 0;
    while (want[column].blank && column + blanks < kColumns &&
           want[column + blanks] == want[column]) {
      ++blanks;
    }
    const std::size_t erasing =
        blanks > 0 ? costs.erase(blanks, column + blanks == kColumns) : kNever;
    if (erasing < static_cast<std::size_t>(blanks)) {
      cost += erasing;
      terminal.row = row;
      terminal.column = column;  // erasing leaves the cursor where it is
      column += blanks - 1;
      continue;
    }
    cost += GlyphBytes(want[column]);
    terminal.row = row;
    terminal.column = column + 1;
    if (terminal.column == kColumns) terminal.row = -1;  // waiting to wrap
  }
  std::copy(want, want + kColumns, &terminal.shown[row * kColumns]);
  return cost;
}

std::size_t Finish(const Costs& costs, Terminal& terminal, const Frame& frame) {
  std::size_t cost = 0;
  if (frame.cursor_shown) {
    cost += costs.Move(terminal.row, terminal.column, frame.cursor_row, frame.cursor_column);
    terminal.row = frame.cursor_row;
    terminal.column = frame.cursor_column;
  }
  if (frame.cursor_shown != terminal.cursor_shown) {
    cost += costs.cursor_visibility(frame.cursor_shown);
    terminal.cursor_shown = frame.cursor_shown;
  }
  return cost;
}

std::size_t WriteAll(const Costs& costs, Terminal& terminal, const Picture& wanted,
                     const Frame& frame) {
  std::size_t cost = 0;
  for (int row = 0; row < kRows; ++row) cost += WriteRow(costs, terminal, wanted, row);
  return cost + Finish(costs, terminal, frame);
}

bool SameRow(const Picture& a, int row_a, const Picture& b, int row_b) {
  for (int column = 0; column < kColumns; ++column) {
    if (!(a[row_a * kColumns + column] == b[row_b * kColumns + column])) return false;
  }
  return true;
}

struct Option {
  std::size_t cost = kNever;
  Terminal after;
};

void Consider(Option& best, std::size_t cost, const Terminal& after) {
  if (cost < best.cost) best = {cost, after};
}

// (b): for each distance, the longest band of rows that moved by it, scrolled, then (a).
void Scrolls(const Costs& costs, const Terminal& from, const Picture& wanted, const Frame& frame,
             Option& best) {
  for (int distance = -(kRows - 1); distance < kRows; ++distance) {
    if (distance == 0) continue;
    // Rows r of the wanted picture that show the shown row r + distance.
    int run_start = -1, best_start = -1, best_length = 0;
    for (int row = 0; row < kRows; ++row) {
      const int source = row + distance;
      const bool moved = source >= 0 && source < kRows && SameRow(wanted, row, from.shown, source);
      if (!moved) {
        run_start = -1;
        continue;
      }
      if (run_start < 0) run_start = row;
      if (row - run_start + 1 > best_length)
        best_start = run_start, best_length = row - run_start + 1;
    }
    if (best_length == 0) continue;
    const int moved = std::abs(distance);
    // The band holds the rows before and after the move.
    const int top = std::min(best_start, best_start + distance);
    const int bottom = std::max(best_start, best_start + distance) + best_length - 1;
    std::size_t scroll = costs.region(top, bottom) + costs.region(0, kRows - 1);
    if (distance > 0) {
      scroll += costs.address(bottom, 0) + costs.index(moved);
    } else {
      scroll += costs.address(top, 0) + costs.reverse_index(moved);
    }
    // Without a region: deleting lines above what moves up and inserting them back below it,
    // or the other way round; the screen's bottom needs no help.
    const std::size_t below = bottom < kRows - 1 ? costs.address(bottom - moved + 1, 0) +
                                                       (distance > 0 ? costs.insert_lines(moved)
                                                                     : costs.delete_lines(moved))
                                                 : 0;
    const std::size_t by_lines =
        below + costs.address(top, 0) +
        (distance > 0 ? costs.delete_lines(moved) : costs.insert_lines(moved));
    Terminal after = from;
    for (int row = top; row <= bottom; ++row) {
      const int source = row + distance;
      for (int column = 0; column < kColumns; ++column) {
        after.shown[row * kColumns + column] =
            source >= top && source <= bottom ? from.shown[source * kColumns + column] : Look{};
      }
    }
    after.row = -1;
    const std::size_t cost = std::min(scroll, by_lines) + WriteAll(costs, after, wanted, frame);
    Consider(best, cost, after);
  }
}

// (c): each row as it is, or with its cells shifted by the distance that keeps most of them,
// whichever is cheaper, then (a).
std::size_t ShiftRows(const Costs& costs, Terminal& terminal, const Picture& wanted) {
  std::size_t total = 0;
  for (int row = 0; row < kRows; ++row) {
    Terminal plain = terminal;
    std::size_t best = WriteRow(costs, plain, wanted, row);
    Terminal chosen = plain;
    const Look* shown = &terminal.shown[row * kColumns];
    const Look* want = &wanted[row * kColumns];
    for (int distance = -(kColumns - 1); distance < kColumns; ++distance) {
      if (distance == 0) continue;
      // The longest run of wanted cells c that show the shown cell c - distance.
      int run_start = -1, first = -1, length = 0;
      for (int column = 0; column < kColumns; ++column) {
        const int source = column - distance;
        if (source < 0 || source >= kColumns || !(want[column] == shown[source])) {
          run_start = -1;
          continue;
        }
        if (run_start < 0) run_start = column;
        if (column - run_start + 1 > length) first = run_start, length = column - run_start + 1;
      }
      if (length <= 2) continue;
      const int moved = std::abs(distance);
      // Inserting at the run's old start pushes it right; deleting at its new start pulls it.
      const int at = distance > 0 ? first - distance : first;
      Terminal shifted = terminal;
      Look* cells = &shifted.shown[row * kColumns];
      std::size_t cost = costs.Move(terminal.row, terminal.column, row, at);
      if (distance > 0) {
        cost += costs.insert(moved);
        std::copy_backward(shown + at, shown + kColumns - moved, cells + kColumns);
        std::fill(cells + at, cells + at + moved, Look{});
      } else {
        cost += costs.remove(moved);
        std::copy(shown + at + moved, shown + kColumns, cells + at);
        std::fill(cells + kColumns - moved, cells + kColumns, Look{});
      }
      if (cost >= best) continue;
      shifted.row = row;
      shifted.column = at;
      cost += WriteRow(costs, shifted, wanted, row);
      if (cost < best) best = cost, chosen = shifted;
    }
    total += best;
    terminal = chosen;
  }
  return total;
}

std::size_t Repaint(const Costs& costs, const Terminal& from, const Picture& wanted,
                    const Frame& frame, Terminal& after) {
  after = from;
  std::fill(after.shown.begin(), after.shown.end(), Look{});
  after.pen = Pen{.known = true};
  after.row = 0;
  after.column = 0;
  return costs.clearing() + WriteAll(costs, after, wanted, frame);
}

// The fewest bytes of the four ways from the terminal's picture to the frame; the terminal
// is left as the cheapest leaves it.
std::size_t Bound(const Costs& costs, Terminal& terminal, const Frame& frame) {
  Picture wanted(kRows * kColumns);
  for (int cell = 0; cell < Screen::kCells; ++cell) wanted[cell] = costs.LookOf(frame.cells[cell]);
  Option best;
  Terminal after = terminal;
  Consider(best, WriteAll(costs, after, wanted, frame), after);
  Scrolls(costs, terminal, wanted, frame, best);
  after = terminal;
  std::size_t shifting = ShiftRows(costs, after, wanted);
  shifting += Finish(costs, after, frame);
  Consider(best, shifting, after);
  Consider(best, Repaint(costs, terminal, wanted, frame, after), after);
  terminal = best.after;
  return best.cost;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: byte_bound FRAMES\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  const auto file = kavelorn::bench::ReadFrames(in);
  if (!in.eof() || !file) {
    std::cerr << "byte_bound: " << argv[1] << " is no frame file\n";
    return 1;
  }
  int error = 0;
  if (setupterm(nullptr, 1, &error) != OK) {
    std::cerr << "byte_bound: no terminfo description for TERM\n";
    return 1;
  }
  const Costs costs(
      terminal::ChooseColourMode(tigetnum("colors") > 0, tigetnum("colors"), tigetnum("pairs")));
  Terminal terminal;
  int number = 0;
  for (const auto& [first, end] : file->Stretches()) {
    std::size_t bytes = 0;
    for (std::size_t i = first; i < end; ++i) bytes += Bound(costs, terminal, file->frames[i]);
    std::size_t repaint = 0;
    if (end > first) {
      Terminal copy = terminal;
      const Frame& last = file->frames[end - 1];
      Picture wanted(kRows * kColumns);
      for (int cell = 0; cell < Screen::kCells; ++cell)
        wanted[cell] = costs.LookOf(last.cells[cell]);
      Terminal after;
      repaint = Repaint(costs, copy, wanted, last, after);
    }
    std::printf("stretch %d frames %zu-%zu bytes %zu repaint %zu\n", ++number, first + 1, end,
                bytes, repaint);
  }
  return 0;
}
