#include "platform/terminal/Presenter.h"

#include <cwchar>
#include <string>

#include "platform/Cp437.h"
#include "platform/SmallScreenNotice.h"
#include "platform/terminal/BlankColours.h"
#include "platform/terminal/Curses.h"

namespace kavelorn::platform::terminal {
namespace {

// DECSCUSR cursor styles: a blinking block for insert, a blinking underline for overwrite, and
// the style the terminal's user chose, to leave it as it was found.
constexpr int kBlockCursor = 1;
constexpr int kUnderlineCursor = 3;
constexpr int kConfiguredCursor = 0;

cchar_t StyledCell(ColourMode mode, char32_t glyph, std::uint8_t attribute) {
  const CellStyle style = StyleOf(mode, attribute);
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  const wchar_t text[2] = {style.hide_glyph ? L' ' : static_cast<wchar_t>(glyph), L'\0'};
  cchar_t cell{};
  setcchar(&cell, text, attributes, style.pair, nullptr);
  return cell;
}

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

Presenter::Presenter(std::FILE* output, ColourMode mode) : output_(output), mode_(mode) {
  for (int pair = 1; pair <= PairCount(mode); ++pair) {
    const PairColours colours = ColoursOfPair(mode, pair);
    init_pair(static_cast<short>(pair), colours.foreground, colours.background);
  }
}

void Presenter::DrawCell(int index, std::uint16_t cell) {
  const cchar_t styled =
      StyledCell(mode_, kCp437Glyphs[cell & 0xFF], static_cast<std::uint8_t>(cell >> 8));
  mvwadd_wchnstr(stdscr, top_ + index / Screen::kColumns, left_ + index % Screen::kColumns, &styled,
                 1);
}

void Presenter::DrawMargins(std::uint8_t border) {
  const cchar_t blank = StyledCell(mode_, U' ', static_cast<std::uint8_t>((border & 7) << 4));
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
  for (int index = 0; index < Screen::kCells; ++index) {
    if (!redraw && picture[index] == shown_[index]) continue;
    DrawCell(index, picture[index]);
    shown_[index] = picture[index];
  }
  PlaceCursor(screen.cursor);
  wnoutrefresh(stdscr);
  doupdate();
  SendCursorShape(screen.cursor);
}

}  // namespace kavelorn::platform::terminal
