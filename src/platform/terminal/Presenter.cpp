#include "platform/terminal/Presenter.h"

#include <array>
#include <string>

#include "platform/SmallScreenNotice.h"
#include "platform/terminal/BlankColours.h"
#include "platform/terminal/Curses.h"
#include "platform/terminal/StyledCells.h"

namespace kavelorn::platform::terminal {
namespace {

// DECSCUSR cursor styles: a blinking block for insert, a blinking underline for overwrite, and
// the style the terminal's user chose, to leave it as it was found.
constexpr int kBlockCursor = 1;
constexpr int kUnderlineCursor = 3;
constexpr int kConfiguredCursor = 0;

// A string capability of the terminal's description, or null.
const char* Capability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

// A cursor that covers at least half of an 8-line cell shows as a block.
bool IsBlockShape(CursorShape shape) {
  return shape.end - shape.start >= 4;
}

}  // namespace

Presenter::Presenter(std::FILE* output, ColourMode mode)
    : output_(output), mode_(mode), styled_(std::make_unique<StyledCells>(mode)) {
  for (int pair = 1; pair <= PairCount(mode); ++pair) {
    const PairColours colours = ColoursOfPair(mode, pair);
    init_pair(static_cast<short>(pair), colours.foreground, colours.background);
  }
}

Presenter::~Presenter() = default;

void Presenter::DrawRow(int row, const Screen::CellMemory& picture, bool redraw) {
  const int start = row * Screen::kColumns;
  int first = 0;
  int last = Screen::kColumns - 1;
  if (!redraw) {
    while (first <= last && picture[start + first] == shown_[start + first]) ++first;
    while (last >= first && picture[start + last] == shown_[start + last]) --last;
  }
  if (first > last) return;
  // The cells between the changed ones go along: curses sends only what differs from what it
  // knows the terminal shows, and one call for the row costs less than one for each cell.
  std::array<cchar_t, Screen::kColumns> line;
  for (int column = first; column <= last; ++column) {
    line[column - first] = styled_->Of(picture[start + column]);
    shown_[start + column] = picture[start + column];
  }
  mvwadd_wchnstr(stdscr, top_ + row, left_ + first, line.data(), last - first + 1);
}

void Presenter::DrawMargins(std::uint8_t border) {
  const cchar_t blank = styled_->Of(static_cast<std::uint16_t>((border & 7) << 12 | ' '));
  for (int y = 0; y < lines_; ++y) {
    if (y < top_ || y >= top_ + Screen::kRows) {
      mvwhline_set(stdscr, y, 0, &blank, columns_);
      continue;
    }
    if (left_ > 0) mvwhline_set(stdscr, y, 0, &blank, left_);
    const int right = left_ + Screen::kColumns;
    if (right < columns_) mvwhline_set(stdscr, y, right, &blank, columns_ - right);
  }
}

void Presenter::DrawNotice() {
  const auto lines = SmallScreenNotice(columns_, lines_);
  int y = 0;
  for (const auto& line : lines) {
    if (y >= lines_) break;
    mvwaddnwstr(stdscr, y++, 0, line.c_str(), std::min(columns_, static_cast<int>(line.size())));
  }
}

void Presenter::PlaceCursor(const Cursor& cursor) {
  const bool inside = cursor.row >= 0 && cursor.row < Screen::kRows && cursor.column >= 0 &&
                      cursor.column < Screen::kColumns;
  const int visibility = cursor.visible && inside ? 1 : 0;
  if (visibility != cursor_visibility_) {
    curs_set(visibility);
    cursor_visibility_ = visibility;
  }
  if (visibility == 0) return;
  wmove(stdscr, top_ + cursor.row, left_ + cursor.column);
}

void Presenter::SendCursorShape(const Cursor& cursor) {
  const bool block = IsBlockShape(cursor.shape);
  if (!cursor.visible || block_cursor_ == block) return;
  block_cursor_ = block;
  if (const char* set_style = Capability("Ss")) {
    SendControl(tiparm(set_style, block ? kBlockCursor : kUnderlineCursor));
  }
}

void Presenter::SendControl(const char* sequence) {
  std::fputs(sequence, output_);
  std::fflush(output_);
}

void Presenter::Ring() {
  beep();
}

std::string Presenter::ConfiguredCursorSequence() {
  const char* set_style = Capability("Ss");
  return set_style != nullptr ? tiparm(set_style, kConfiguredCursor) : "";
}

void Presenter::RestoreCursorShape() {
  if (block_cursor_) SendControl(ConfiguredCursorSequence().c_str());
  block_cursor_.reset();
}

void Presenter::Present(const Screen& screen) {
  if (LINES != lines_ || COLS != columns_) {
    lines_ = LINES;
    columns_ = COLS;
    valid_ = false;
  }
  const bool redraw = !valid_;
  if (redraw) {
    wclear(stdscr);
    cursor_visibility_ = -1;
  }
  valid_ = true;
  if (lines_ < Screen::kRows || columns_ < Screen::kColumns) {
    if (redraw) DrawNotice();
    if (cursor_visibility_ != 0) curs_set(cursor_visibility_ = 0);
    wnoutrefresh(stdscr);
    doupdate();
    return;
  }
  top_ = (lines_ - Screen::kRows) / 2;
  left_ = (columns_ - Screen::kColumns) / 2;
  if (redraw || screen.border != shown_border_) DrawMargins(screen.border);
  shown_border_ = screen.border;
  // Without colours a background is shown in reverse, and a blank's foreground shows.
  const Screen::CellMemory picture =
      mode_ == ColourMode::kMonochrome ? screen.cells : TerminalCells(screen.cells);
  for (int row = 0; row < Screen::kRows; ++row) DrawRow(row, picture, redraw);
  PlaceCursor(screen.cursor);
  wnoutrefresh(stdscr);
  doupdate();
  SendCursorShape(screen.cursor);
}

}  // namespace kavelorn::platform::terminal
