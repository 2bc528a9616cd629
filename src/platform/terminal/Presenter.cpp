#include "platform/terminal/Presenter.h"

#include <algorithm>
#include <string>

#include "platform/SmallScreenNotice.h"
#include "platform/terminal/Curses.h"
#include "platform/terminal/StyledCells.h"
#include "platform/terminal/TerminalAbilities.h"

namespace kavelorn::platform::terminal {
namespace {

// DECSCUSR cursor styles: a blinking block for insert, a blinking underline for overwrite, and
// the style the terminal's user chose, to leave it as it was found.
constexpr int kBlockCursor = 1;
constexpr int kUnderlineCursor = 3;
constexpr int kConfiguredCursor = 0;

// A cursor that covers at least half of an 8-line cell shows as a block.
bool IsBlockShape(CursorShape shape) {
  return shape.end - shape.start >= 4;
}

}  // namespace

Presenter::Presenter(std::FILE* output, ColourMode mode)
    : output_(output),
      styled_(std::make_unique<StyledCells>(mode)),
      writer_(ReadTerminalAbilities(), mode, [this](std::string_view bytes) { Send(bytes); }) {
  for (int pair = 1; pair <= PairCount(mode); ++pair) {
    const PairColours colours = ColoursOfPair(mode, pair);
    init_pair(static_cast<short>(pair), colours.foreground, colours.background);
  }
}

Presenter::~Presenter() = default;

void Presenter::MakeFrame(const Screen& screen) {
  const auto margin = static_cast<std::uint16_t>((screen.border & 7) << 12 | ' ');
  frame_.assign(static_cast<std::size_t>(lines_) * columns_, margin);
  for (int row = 0; row < Screen::kRows; ++row) {
    std::copy_n(screen.cells.begin() + row * Screen::kColumns, Screen::kColumns,
                frame_.begin() + (top_ + row) * columns_ + left_);
  }
}

void Presenter::NoteRow(int row, bool redraw) {
  const std::size_t start = static_cast<std::size_t>(row) * columns_;
  int first = 0;
  int last = columns_ - 1;
  if (!redraw) {
    while (first <= last && frame_[start + first] == noted_[start + first]) ++first;
    while (last >= first && frame_[start + last] == noted_[start + last]) --last;
  }
  if (first > last) return;
  // The cells between the changed ones go along: one call for the row costs less than one for
  // each cell.
  std::copy(frame_.begin() + start + first, frame_.begin() + start + last + 1,
            noted_.begin() + start + first);
  styled_->Put(curscr, row, first, std::span(frame_).subspan(start + first, last - first + 1));
}

void Presenter::ClearByCurses() {
  // Back from a suspension, curses also sets the terminal's modes again.
  Release();
  wclear(stdscr);
  wnoutrefresh(stdscr);
  doupdate();
}

void Presenter::DrawNotice() {
  const auto lines = SmallScreenNotice(columns_, lines_);
  int y = 0;
  for (const auto& line : lines) {
    if (y >= lines_) break;
    mvwaddnwstr(stdscr, y++, 0, line.c_str(), std::min(columns_, static_cast<int>(line.size())));
  }
}

std::optional<Place> Presenter::ShownCursor(const Cursor& cursor) const {
  const bool inside = cursor.row >= 0 && cursor.row < Screen::kRows && cursor.column >= 0 &&
                      cursor.column < Screen::kColumns;
  if (!cursor.visible || !inside) return std::nullopt;
  return Place{top_ + cursor.row, left_ + cursor.column};
}

void Presenter::SendCursorShape(const Cursor& cursor) {
  const bool block = IsBlockShape(cursor.shape);
  if (!cursor.visible || block_cursor_ == block) return;
  block_cursor_ = block;
  const std::string style = Expand(TerminalSequence("Ss"), block ? kBlockCursor : kUnderlineCursor);
  if (!style.empty()) SendControl(style.c_str());
}

void Presenter::SendControl(const char* sequence) {
  std::fputs(sequence, output_);
  std::fflush(output_);
}

void Presenter::Ring() {
  beep();
}

std::string Presenter::ConfiguredCursorSequence() {
  return Expand(TerminalSequence("Ss"), kConfiguredCursor);
}

void Presenter::RestoreCursorShape() {
  if (block_cursor_) SendControl(ConfiguredCursorSequence().c_str());
  block_cursor_.reset();
}

void Presenter::Release() {
  writer_.Release({0, 0});
}

void Presenter::Send(std::string_view bytes) {
  if (bytes.empty()) return;
  std::fwrite(bytes.data(), 1, bytes.size(), output_);
  std::fflush(output_);
}

void Presenter::Present(const Screen& screen) {
  if (LINES != lines_ || COLS != columns_) {
    lines_ = LINES;
    columns_ = COLS;
    valid_ = false;
  }
  const bool redraw = !valid_;
  valid_ = true;
  if (redraw) cursor_visibility_ = -1;
  if (lines_ < Screen::kRows || columns_ < Screen::kColumns) {
    if (redraw) {
      Release();
      wclear(stdscr);
      DrawNotice();
      wmove(stdscr, 0, 0);
    }
    if (cursor_visibility_ != 0) curs_set(cursor_visibility_ = 0);
    wnoutrefresh(stdscr);
    doupdate();
    return;
  }
  if (redraw) {
    ClearByCurses();
    writer_.Cleared(columns_, lines_);
    noted_.assign(static_cast<std::size_t>(lines_) * columns_, 0);
  }
  top_ = (lines_ - Screen::kRows) / 2;
  left_ = (columns_ - Screen::kColumns) / 2;
  MakeFrame(screen);
  const std::optional<Place> cursor = ShownCursor(screen.cursor);
  // The cursor is hidden before the frame is drawn and shown after it.
  const int visibility = cursor ? 1 : 0;
  if (visibility == 0 && cursor_visibility_ != 0) curs_set(cursor_visibility_ = 0);
  writer_.Write(frame_, cursor);
  if (visibility == 1 && cursor_visibility_ != 1) curs_set(cursor_visibility_ = 1);
  for (int row = 0; row < lines_; ++row) NoteRow(row, redraw);
  // Where curses last left the cursor, as far as it knows.
  wmove(curscr, 0, 0);
  SendCursorShape(screen.cursor);
}

}  // namespace kavelorn::platform::terminal
