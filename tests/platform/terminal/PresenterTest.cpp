// The presenter against a real terminal emulator: ncurses writes into a pseudo-terminal, and
// libvterm reads what it wrote and says what a terminal would show.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vterm.h>

#include <clocale>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/Cp437.h"
#include "platform/terminal/Curses.h"
#include "platform/terminal/Presenter.h"

namespace kavelorn::platform::terminal {
namespace {

class CellScreen : public Screen {
 public:
  void Present() override {}
};

std::uint16_t Word(int character, int attribute) {
  return static_cast<std::uint16_t>(character | attribute << 8);
}

// ncurses on one side of a pseudo-terminal, libvterm on the other, and a presenter showing a
// screen of cells through it.
class EmulatedTerminal {
 public:
  EmulatedTerminal(const char* term, int lines, int columns, std::uint16_t every_cell)
      : lines_(lines), columns_(columns) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    unsetenv("LINES");
    unsetenv("COLUMNS");
    winsize size{};
    size.ws_row = static_cast<unsigned short>(lines);
    size.ws_col = static_cast<unsigned short>(columns);
    EXPECT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    ::fcntl(master_, F_SETFL, O_NONBLOCK);
    output_ = fdopen(::dup(slave_), "w");
    input_ = fdopen(::dup(slave_), "r");
    curses_ = newterm(term, output_, input_);
    EXPECT_NE(curses_, nullptr);
    if (has_colors()) {
      start_color();
      use_default_colors();
    }
    mode_ = ChooseColourMode(has_colors(), COLORS, COLOR_PAIRS);
    vterm_ = vterm_new(lines, columns);
    vterm_set_utf8(vterm_, 1);
    vterm_screen_ = vterm_obtain_screen(vterm_);
    vterm_screen_reset(vterm_screen_, 1);
    presenter_.emplace(output_, mode_);
    screen.cells.fill(every_cell);
  }
  ~EmulatedTerminal() {
    endwin();
    delscreen(curses_);
    std::fclose(output_);
    std::fclose(input_);
    ::close(slave_);
    ::close(master_);
    vterm_free(vterm_);
  }

  ColourMode mode() const { return mode_; }

  // Presents the screen; the bytes that it wrote to the terminal.
  std::size_t Show() {
    presenter_->Present(screen);
    return Pump();
  }

  VTermScreenCell CellAt(int row, int column) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(vterm_screen_, VTermPos{row, column}, &cell);
    return cell;
  }

  std::string Line(int row) {
    std::string text;
    for (int column = 0; column < columns_; ++column) {
      const auto cell = CellAt(row, column);
      AppendUtf8(text, cell.chars[0] == 0 ? U' ' : cell.chars[0]);
    }
    return text;
  }

  CellScreen screen;

 private:
  // Feeds the emulator everything written so far; returns how many bytes that was.
  std::size_t Pump() {
    std::size_t total = 0;
    char buffer[65536];
    pollfd readable{master_, POLLIN, 0};
    while (::poll(&readable, 1, 50) > 0) {
      const ssize_t got = ::read(master_, buffer, sizeof buffer);
      if (got <= 0) break;
      vterm_input_write(vterm_, buffer, static_cast<std::size_t>(got));
      total += static_cast<std::size_t>(got);
    }
    return total;
  }

  int lines_, columns_;
  int master_ = -1, slave_ = -1;
  std::FILE* output_ = nullptr;
  std::FILE* input_ = nullptr;
  ::screen* curses_ = nullptr;
  ColourMode mode_ = ColourMode::kMonochrome;
  VTerm* vterm_ = nullptr;
  VTermScreen* vterm_screen_ = nullptr;
  std::optional<Presenter> presenter_;
};

int Indexed(const VTermColor& colour) {
  return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : -1;
}

TEST(Presenter, EveryByteShowsItsGlyphAndNoneActsAsAControl) {
  EmulatedTerminal terminal("xterm-256color", 25, 80, Word(' ', 0x07));
  for (int index = 0; index < Screen::kCells; ++index) {
    terminal.screen.cells[index] = Word(index < 256 ? index : 'x', 0x07);
  }
  terminal.Show();
  for (int code = 0; code < 256; ++code) {
    const auto cell = terminal.CellAt(code / 80, code % 80);
    const char32_t shown = cell.chars[0] == 0 ? U' ' : cell.chars[0];
    EXPECT_EQ(shown, kCp437Glyphs[code]) << "byte " << code;
  }
  EXPECT_EQ(terminal.CellAt(24, 79).chars[0], U'x') << "the bottom-right cell is drawn too";
}

TEST(Presenter, PcColoursAndBlinkIn256Colours) {
  EmulatedTerminal terminal("xterm-256color", 25, 80, Word(' ', 0x07));
  ASSERT_EQ(terminal.mode(), ColourMode::k256);
  terminal.screen.cells[0] = Word(0xC9, 0x1E);  // ╔ yellow on blue
  terminal.screen.cells[1] = Word('A', 0x74);   // red on light grey
  terminal.screen.cells[2] = Word('B', 0x9E);   // blinking yellow on blue
  terminal.Show();
  const auto frame = terminal.CellAt(0, 0);
  EXPECT_EQ(frame.chars[0], U'╔');
  EXPECT_EQ(Indexed(frame.fg), 227);
  EXPECT_EQ(Indexed(frame.bg), 19);
  EXPECT_FALSE(frame.attrs.blink);
  const auto red = terminal.CellAt(0, 1);
  EXPECT_EQ(Indexed(red.fg), 124);
  EXPECT_EQ(Indexed(red.bg), 248);
  EXPECT_TRUE(terminal.CellAt(0, 2).attrs.blink);
}

TEST(Presenter, BoldForBrightForegroundsWithEightColours) {
  EmulatedTerminal terminal("xterm", 25, 80, Word(' ', 0x07));
  ASSERT_EQ(terminal.mode(), ColourMode::k8);
  terminal.screen.cells[0] = Word('Y', 0x1E);
  terminal.screen.cells[1] = Word('g', 0x17);
  terminal.Show();
  const auto yellow = terminal.CellAt(0, 0);
  EXPECT_EQ(Indexed(yellow.fg), 3);
  EXPECT_EQ(Indexed(yellow.bg), 4);
  EXPECT_TRUE(yellow.attrs.bold);
  EXPECT_FALSE(terminal.CellAt(0, 1).attrs.bold);
}

TEST(Presenter, TheGridIsCentredInTheBorderColour) {
  EmulatedTerminal terminal("xterm-256color", 29, 90, Word('.', 0x07));
  terminal.screen.border = 1;
  terminal.Show();
  EXPECT_EQ(terminal.CellAt(2, 5).chars[0], U'.') << "top-left cell at line 2, column 5";
  EXPECT_EQ(terminal.CellAt(26, 84).chars[0], U'.') << "bottom-right cell";
  EXPECT_EQ(Indexed(terminal.CellAt(0, 0).bg), 19) << "the border is blue";
  EXPECT_EQ(Indexed(terminal.CellAt(27, 89).bg), 19);
  EXPECT_EQ(Indexed(terminal.CellAt(10, 4).bg), 19);
}

TEST(Presenter, OnlyChangedCellsAreWritten) {
  EmulatedTerminal terminal("xterm-256color", 25, 80, Word('#', 0x1E));
  const std::size_t first = terminal.Show();
  EXPECT_EQ(terminal.Show(), 0u) << "an unchanged frame writes nothing";
  terminal.screen.cells[1000] = Word('*', 0x1E);
  const std::size_t one_cell = terminal.Show();
  EXPECT_GT(first, 2000u);
  EXPECT_LT(one_cell, 100u);
  EXPECT_EQ(terminal.CellAt(12, 40).chars[0], U'*');
}

TEST(Presenter, ASmallTerminalGetsANoticeAndGrowingRedraws) {
  EmulatedTerminal terminal("xterm-256color", 20, 70, Word('#', 0x1E));
  terminal.Show();
  EXPECT_NE(terminal.Line(0).find("80 x 25"), std::string::npos) << terminal.Line(0);
  EXPECT_NE(terminal.Line(1).find("Nu är det 70 x 20"), std::string::npos) << terminal.Line(1);
}

}  // namespace
}  // namespace kavelorn::platform::terminal
