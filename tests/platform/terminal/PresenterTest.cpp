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
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Cp437.h"
#include "platform/terminal/Curses.h"
#include "platform/terminal/Look.h"
#include "platform/terminal/PenChanges.h"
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
  // COLORTERM as the terminal's environment says it, or not at all.
  EmulatedTerminal(const char* term, int lines, int columns, std::uint16_t every_cell,
                   const char* colour_term = nullptr)
      : lines_(lines), columns_(columns) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    unsetenv("LINES");
    unsetenv("COLUMNS");
    if (colour_term != nullptr) {
      setenv("COLORTERM", colour_term, 1);
    } else {
      unsetenv("COLORTERM");
    }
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

  // The terminal takes a new size, and the presenter redraws all, as after SIGWINCH.
  std::size_t Resize(int lines, int columns) {
    lines_ = lines;
    columns_ = columns;
    winsize size{};
    size.ws_row = static_cast<unsigned short>(lines);
    size.ws_col = static_cast<unsigned short>(columns);
    ::ioctl(master_, TIOCSWINSZ, &size);
    vterm_set_size(vterm_, lines, columns);
    resizeterm(lines, columns);
    presenter_->Invalidate();
    return Show();
  }

  // The presenter hands the terminal back, and another writer writes text.
  void ReleaseAndWrite(const char* text) {
    presenter_->Release();
    std::fputs(text, output_);
    Pump();
  }

  VTermScreenCell CellAt(int row, int column) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(vterm_screen_, VTermPos{row, column}, &cell);
    return cell;
  }

  int lines() const { return lines_; }
  int columns() const { return columns_; }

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
  // Feeds the emulator everything written so far; returns how many bytes that was. A mark
  // written after them (a request that changes nothing shown) says when they have all come.
  std::size_t Pump() {
    static constexpr std::string_view kMark = "\x1b[0c";
    std::fputs(kMark.data(), output_);
    std::fflush(output_);
    std::string written;
    char buffer[65536];
    pollfd readable{master_, POLLIN, 0};
    while (!std::string_view(written).ends_with(kMark) && ::poll(&readable, 1, 5000) > 0) {
      const ssize_t got = ::read(master_, buffer, sizeof buffer);
      if (got <= 0) break;
      written.append(buffer, static_cast<std::size_t>(got));
    }
    vterm_input_write(vterm_, written.data(), written.size());
    return written.size() - kMark.size();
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

// A terminal that takes direct colour gets the VGA's own colours; others the palette's nearest.
TEST(Presenter, DirectColourWhereTheTerminalSaysItTakesIt) {
  const struct {
    const char* colour_term;
    bool direct;
  } cases[] = {{nullptr, false}, {"truecolor", true}, {"24bit", true}, {"yes", false}};
  for (const auto& c : cases) {
    EmulatedTerminal terminal("xterm-256color", 25, 80, Word('A', 0x1E), c.colour_term);
    terminal.screen.cells[1] = Word('B', 0x86);  // brown on black
    terminal.Show();
    const auto yellow_on_blue = terminal.CellAt(0, 0);
    const auto brown_on_black = terminal.CellAt(0, 1);
    const std::string which = c.colour_term != nullptr ? c.colour_term : "no COLORTERM";
    if (!c.direct) {
      EXPECT_EQ(Indexed(yellow_on_blue.fg), kNearest256[14]) << which;
      EXPECT_EQ(Indexed(yellow_on_blue.bg), kNearest256[1]) << which;
      continue;
    }
    const auto rgb = [](const VTermColor& colour) {
      return VTERM_COLOR_IS_RGB(&colour)
                 ? colour.rgb.red << 16 | colour.rgb.green << 8 | colour.rgb.blue
                 : -1;
    };
    EXPECT_EQ(rgb(yellow_on_blue.fg), 0xFFFF55) << which;
    EXPECT_EQ(rgb(yellow_on_blue.bg), 0x0000AA) << which;
    EXPECT_EQ(rgb(brown_on_black.fg), 0xAA5500) << which << ": brown, not dark yellow";
    EXPECT_EQ(rgb(brown_on_black.bg), 0x000000) << which;
  }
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
  terminal.Show();
  EXPECT_EQ(terminal.Line(24), std::string(80, '#'));
  EXPECT_EQ(terminal.Show(), 0u) << "an unchanged frame writes nothing";
  terminal.screen.cells[1000] = Word('*', 0x1E);
  EXPECT_LT(terminal.Show(), 20u);
  EXPECT_EQ(terminal.CellAt(12, 40).chars[0], U'*');
}

// A blank shows only its background: whatever its foreground and blink, it needs no change of
// pen among cells of its background.
TEST(Presenter, ABlanksForegroundCostsNothing) {
  const auto bytes_of_row = [](std::initializer_list<std::uint16_t> blanks) {
    EmulatedTerminal terminal("xterm-256color", 25, 80, Word('#', 0x1E));
    terminal.Show();
    int column = 0;
    terminal.screen.cells[column++] = Word('A', 0x1E);
    for (const std::uint16_t blank : blanks) terminal.screen.cells[column++] = blank;
    terminal.screen.cells[column] = Word('B', 0x1E);
    return terminal.Show();
  };
  EXPECT_EQ(bytes_of_row({Word(' ', 0x17), Word(' ', 0x9C), Word(0x00, 0x14), Word(0xFF, 0x12)}),
            bytes_of_row({Word(' ', 0x1E), Word(' ', 0x1E), Word(' ', 0x1E), Word(' ', 0x1E)}));
}

// Curses writes after the presenter (a redraw, the notice, leaving): the pen is reset and the
// cursor where curses left it, at the top left.
TEST(Presenter, TheTerminalIsHandedBackAsCursesLeftIt) {
  EmulatedTerminal terminal("xterm-256color", 25, 80, Word('#', 0x1E));
  terminal.screen.cursor = {12, 40, true, {}};
  terminal.Show();
  terminal.ReleaseAndWrite("x");
  const auto written = terminal.CellAt(0, 0);
  EXPECT_EQ(written.chars[0], U'x');
  EXPECT_TRUE(VTERM_COLOR_IS_DEFAULT_FG(&written.fg));
  EXPECT_TRUE(VTERM_COLOR_IS_DEFAULT_BG(&written.bg));
}

TEST(Presenter, ASmallTerminalGetsANoticeAndGrowingRedraws) {
  EmulatedTerminal terminal("xterm-256color", 20, 70, Word('#', 0x1E));
  terminal.Show();
  EXPECT_NE(terminal.Line(0).find("80 x 25"), std::string::npos) << terminal.Line(0);
  EXPECT_NE(terminal.Line(1).find("Nu är det 70 x 20"), std::string::npos) << terminal.Line(1);
}

// How many cells of the grid the terminal shows otherwise than the cells ask: the glyph, the
// background, and for a glyph that shows, its foreground, bold and blink; reverse always.
int CellsShownWrongly(EmulatedTerminal& terminal) {
  const ColourMode mode = terminal.mode();
  const int top = (terminal.lines() - Screen::kRows) / 2;
  const int left = (terminal.columns() - Screen::kColumns) / 2;
  int wrong = 0;
  for (int index = 0; index < Screen::kCells; ++index) {
    const std::uint16_t cell = terminal.screen.cells[index];
    const auto glyph = static_cast<std::uint8_t>(cell);
    const auto attribute = static_cast<std::uint8_t>(cell >> 8);
    const Pen pen = PenOf(mode, attribute);
    const bool blank = IsBlankGlyph(glyph) || StyleOf(mode, attribute).hide_glyph;
    const auto shown = terminal.CellAt(top + index / 80, left + index % 80);
    const char32_t shown_glyph = shown.chars[0] == 0 ? U' ' : shown.chars[0];
    const bool colours = mode != ColourMode::kMonochrome;
    bool right = shown_glyph == (blank ? U' ' : kCp437Glyphs[glyph]) &&
                 (!colours || Indexed(shown.bg) == pen.background) &&
                 static_cast<bool>(shown.attrs.reverse) == pen.reverse;
    if (!blank) {
      right = right && (!colours || Indexed(shown.fg) == pen.foreground) &&
              static_cast<bool>(shown.attrs.bold) == pen.bold &&
              static_cast<bool>(shown.attrs.blink) == pen.blink;
    }
    wrong += !right;
  }
  return wrong;
}

using Picture = Screen::CellMemory;

// A picture with runs of blanks, line drawing, blocks and letters in several colours.
Picture PictureOf(int seed) {
  constexpr std::uint8_t kAttributes[] = {0x1E, 0x1B, 0x30, 0x07, 0x4F, 0x9E, 0x11};
  Picture cells{};
  for (int index = 0; index < Screen::kCells; ++index) {
    const int row = index / 80, column = index % 80;
    const int kind = (row * 3 + column / 7 + seed) % 5;
    const int glyph = kind == 1   ? 0xCD
                      : kind == 2 ? 'A' + (index + seed) % 26
                      : kind == 3 ? 0xDB
                                  : ' ';
    cells[index] = Word(glyph, kAttributes[(row + column / 11 + seed) % 7]);
  }
  return cells;
}

// The frames of the picture coming onto a screen that shows another, as the slides make them.
using Frames = std::function<std::vector<Picture>(const Picture& from, const Picture& to)>;

std::vector<Picture> FromTheSides(const Picture& from, const Picture& to) {
  std::vector<Picture> frames;
  Picture frame = from;
  for (int step = 1; step < 40; ++step) {
    for (int row = 0; row < 25; ++row) {
      for (int column = 0; column < step; ++column)
        frame[row * 80 + column] = to[row * 80 + 40 - step + column];
      for (int column = 80 - step; column < 80; ++column)
        frame[row * 80 + column] = to[row * 80 + column - 40 + step];
    }
    frames.push_back(frame);
  }
  frames.push_back(to);
  return frames;
}

// Two pictures stacked, upper above lower, seen through the screen from each top line in turn.
std::vector<Picture> Through(const Picture& upper, const Picture& lower,
                             const std::vector<int>& tops) {
  std::vector<Picture> frames;
  for (const int top : tops) {
    Picture frame;
    for (int row = 0; row < 25; ++row) {
      const int line = top + row;
      std::copy_n(line < 25 ? upper.begin() + line * 80 : lower.begin() + (line - 25) * 80, 80,
                  frame.begin() + row * 80);
    }
    frames.push_back(frame);
  }
  return frames;
}

std::vector<Picture> Rising(const Picture& from, const Picture& to) {
  std::vector<int> tops;
  for (int top = 1; top <= 25; ++top) tops.push_back(top);
  return Through(from, to, tops);
}

std::vector<Picture> Falling(const Picture& from, const Picture& to) {
  std::vector<int> tops;
  for (int top = 24; top >= 0; --top) tops.push_back(top);
  return Through(to, from, tops);
}

std::vector<Picture> Scattered(const Picture& from, const Picture& to) {
  std::vector<Picture> frames;
  Picture frame = from;
  unsigned next = 12345;
  for (int step = 0; step < 15; ++step) {
    for (int change = 0; change < 80; ++change) {
      next = next * 1103515245 + 12345;
      const int index = static_cast<int>(next >> 8) % Screen::kCells;
      frame[index] = to[index];
    }
    frames.push_back(frame);
  }
  frames.push_back(to);
  return frames;
}

TEST(Presenter, EveryFrameOfEverySlideShowsRightInEveryCommonTerminal) {
  const struct {
    const char* term;
    int lines, columns;
  } terminals[] = {
      {"xterm-256color", 25, 80}, {"tmux-256color", 25, 80},  {"xterm", 25, 80}, {"linux", 25, 80},
      {"vt100", 25, 80},          {"xterm-256color", 29, 90},  // with margins around the grid
  };
  const struct {
    const char* what;
    Frames frames;
  } slides[] = {
      {"from the sides", FromTheSides},
      {"rising", Rising},
      {"falling", Falling},
      {"scattered", Scattered},
  };
  for (const auto& t : terminals) {
    for (const auto& slide : slides) {
      EmulatedTerminal terminal(t.term, t.lines, t.columns, Word(' ', 0x07));
      terminal.screen.cells = PictureOf(0);
      terminal.Show();
      int frame_number = 0;
      for (const Picture& frame : slide.frames(PictureOf(0), PictureOf(3))) {
        terminal.screen.cells = frame;
        terminal.Show();
        ASSERT_EQ(CellsShownWrongly(terminal), 0)
            << t.term << " " << t.lines << "x" << t.columns << ", " << slide.what << ", frame "
            << frame_number;
        ++frame_number;
      }
    }
  }
}

// A slide moves what the terminal shows instead of writing it again. The bytes of each slide of
// the same pictures, as this writer writes them now (the first frame after the clear too):
// more would be a step back.
TEST(Presenter, ASlideMovesWhatIsShown) {
  const struct {
    const char* term;
    const char* what;
    Frames frames;
    std::size_t most_bytes;
  } cases[] = {
      {"xterm-256color", "from the sides", FromTheSides, 115481},
      {"xterm-256color", "rising", Rising, 13093},
      {"xterm-256color", "falling", Falling, 12824},
      {"tmux-256color", "from the sides", FromTheSides, 115627},
      {"tmux-256color", "rising", Rising, 13839},
      {"tmux-256color", "falling", Falling, 13564},
  };
  for (const auto& c : cases) {
    EmulatedTerminal terminal(c.term, 25, 80, Word(' ', 0x07));
    terminal.screen.cells = PictureOf(0);
    std::size_t bytes = terminal.Show();
    for (const Picture& frame : c.frames(PictureOf(0), PictureOf(3))) {
      terminal.screen.cells = frame;
      bytes += terminal.Show();
    }
    EXPECT_LE(bytes, c.most_bytes) << c.term << ", " << c.what;
  }
}

// A resize redraws the whole screen once; what follows costs what it costs without one.
TEST(Presenter, AfterAResizeASlideCostsWhatItDoesWithout) {
  for (const char* term : {"xterm-256color", "tmux-256color"}) {
    std::size_t slide_bytes[2] = {0, 0};
    for (const bool resized : {false, true}) {
      EmulatedTerminal terminal(term, 25, 80, Word(' ', 0x07));
      terminal.screen.cells = PictureOf(0);
      terminal.Show();
      if (resized) {
        terminal.Resize(25, 81);
        terminal.Resize(25, 80);
      }
      for (const Picture& frame : FromTheSides(PictureOf(0), PictureOf(3))) {
        terminal.screen.cells = frame;
        slide_bytes[resized] += terminal.Show();
      }
      EXPECT_EQ(CellsShownWrongly(terminal), 0) << term << (resized ? ", resized" : "");
    }
    EXPECT_LE(slide_bytes[1], slide_bytes[0]) << term;
  }
}

}  // namespace
}  // namespace kavelorn::platform::terminal
