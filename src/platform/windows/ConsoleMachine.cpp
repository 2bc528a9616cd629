/*
 * Runs the text screen in a Windows console. The constructor saves the console's modes, window
 * contents, cursor and title, and Close puts them back. WaitUntil shows the frame, sleeps on the
 * input, the control event and the timer, then gathers what came. ShowFrame writes what differs
 * from written_ and cursor_written_, the record of what the console holds; FitConsole empties
 * both, so the next frame is written whole. While fits_ is false no frame is drawn and the notice
 * stays.
 */
#include "platform/windows/ConsoleMachine.h"

#include <algorithm>
#include <array>

#include "platform/ChangedSpans.h"
#include "platform/Cp437.h"
#include "platform/PcKeys.h"
#include "platform/SmallScreenNotice.h"
#include "platform/vga/VgaText.h"
#include "platform/windows/ConsoleKeys.h"

namespace kavelorn::platform::windows {
namespace {

constexpr const wchar_t* kTitle = L"KAVELORN";
// Without processed input Ctrl+C comes as a key event. The extended flag given without quick edit
// turns quick edit off, so a mouse click can't start a selection that holds up output. Window
// input brings the size events ReadInput needs.
constexpr DWORD kProgramInputMode = ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS;
constexpr std::uint8_t kBlinkBit = 0x80;
constexpr DWORD kReadAtOnce = 64;

// The console's cursor is a part of the cell, in percent, filled from its bottom.
DWORD CursorPercent(CursorShape shape) {
  // In a cell of 16 lines, a cursor over two of them gives 2 * 100 / 16 = 12 percent. Windows
  // takes 1 to 100, so an empty range counts as one line and the result is clamped.
  const vga::CursorLines lines = vga::CursorScanLines(shape);
  const int covered = std::max(lines.last - lines.first + 1, 1);
  return static_cast<DWORD>(std::clamp(covered * 100 / vga::kCellHeight, 1, 100));
}

// The top bit is blinking, not a bright background: 0x9E is background 1 and foreground 14, giving
// 0x1E, and in the off phase 0x11, the character hidden in its own background. The console orders
// the colour bits as the VGA does, so no table is needed.
WORD ConsoleAttribute(std::uint8_t attribute, bool characters_on) {
  const int background = (attribute >> 4) & 0x07;
  const bool hidden = (attribute & kBlinkBit) && !characters_on;
  const int foreground = hidden ? background : attribute & 0x0F;
  return static_cast<WORD>(foreground | background << 4);
}

}  // namespace

ConsoleMachine::ConsoleMachine(Drives drives, ConsoleControl& control,
                               const SpeakerMaker& make_speaker)
    : control_(control),
      input_(GetStdHandle(STD_INPUT_HANDLE)),
      output_(GetStdHandle(STD_OUTPUT_HANDLE)),
      loop_(*this, clock_, [this, make_speaker] { return make_speaker([this] { Ring(); }); }),
      drives_(std::move(drives)),
      machine_{*this, loop_, loop_, loop_, drives_} {
  // These calls fail when input or output is not a console, such as a file or a pipe. Nothing has
  // been changed by then, so there is nothing to put back.
  if (!GetConsoleMode(input_, &found_.input_mode) ||
      !GetConsoleMode(output_, &found_.output_mode) ||
      !GetConsoleScreenBufferInfo(output_, &found_.buffer)) {
    throw ConsoleError("KAVELORN måste köras i ett konsolfönster.");
  }
  GetConsoleCursorInfo(output_, &found_.cursor);
  const SMALL_RECT window = found_.buffer.srWindow;
  const SHORT width = static_cast<SHORT>(window.Right - window.Left + 1);
  const SHORT height = static_cast<SHORT>(window.Bottom - window.Top + 1);
  found_.shown.resize(static_cast<std::size_t>(width * height));
  // The call writes the area it really read back into its last argument, so it gets a copy.
  SMALL_RECT read = window;
  ReadConsoleOutputW(output_, found_.shown.data(), {width, height}, {0, 0}, &read);
  found_.title.resize(1024);
  // The second resize cuts the room of 1024 down to the length the call returns; a failure gives 0
  // and an empty title.
  found_.title.resize(GetConsoleTitleW(found_.title.data(), 1024));
  // Everything Close puts back is saved by now, and the first change to the console comes after
  // this.
  open_ = true;
  SetConsoleMode(input_, kProgramInputMode);
  SetConsoleTitleW(kTitle);
  FitConsole();
}

ConsoleMachine::~ConsoleMachine() {
  Close();
}

void ConsoleMachine::Close() {
  if (!open_) return;
  open_ = false;
  const CONSOLE_SCREEN_BUFFER_INFO& buffer = found_.buffer;
  const SMALL_RECT tiny{0, 0, 0, 0};
  // A console window can't be larger than its buffer, so resizing the buffer directly could be
  // refused. The window shrinks to one cell, the buffer takes its size, and then the window grows
  // into it.
  SetConsoleWindowInfo(output_, TRUE, &tiny);
  SetConsoleScreenBufferSize(output_, buffer.dwSize);
  SetConsoleWindowInfo(output_, TRUE, &buffer.srWindow);
  const SMALL_RECT window = buffer.srWindow;
  SMALL_RECT written = window;
  WriteConsoleOutputW(output_, found_.shown.data(),
                      {static_cast<SHORT>(window.Right - window.Left + 1),
                       static_cast<SHORT>(window.Bottom - window.Top + 1)},
                      {0, 0}, &written);
  SetConsoleTextAttribute(output_, buffer.wAttributes);
  SetConsoleCursorPosition(output_, buffer.dwCursorPosition);
  SetConsoleCursorInfo(output_, &found_.cursor);
  SetConsoleMode(input_, found_.input_mode);
  SetConsoleMode(output_, found_.output_mode);
  SetConsoleTitleW(found_.title.c_str());
}

// The buffer and the window become 80x25 where the console lets them; a window that stays
// smaller shows the notice until it grows.
void ConsoleMachine::FitConsole() {
  // The corners are inclusive, hence the last column and row rather than the counts.
  const SMALL_RECT whole{0, 0, Screen::kColumns - 1, Screen::kRows - 1};
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(output_, &info);
  const auto is = [](const SMALL_RECT& a, const SMALL_RECT& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
  };
  // Each change of size is told back as an event; one that is right already is left alone.
  if (info.dwSize.X != Screen::kColumns || info.dwSize.Y != Screen::kRows ||
      !is(info.srWindow, whole)) {
    const SMALL_RECT tiny{0, 0, 0, 0};
    SetConsoleWindowInfo(output_, TRUE, &tiny);
    SetConsoleScreenBufferSize(output_, {Screen::kColumns, Screen::kRows});
    SetConsoleWindowInfo(output_, TRUE, &whole);
    // The console may have refused some of the changes, so the size is asked for again instead of
    // taken for granted.
    GetConsoleScreenBufferInfo(output_, &info);
  }
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  const int lines = info.srWindow.Bottom - info.srWindow.Top + 1;
  fits_ = columns >= Screen::kColumns && lines >= Screen::kRows;
  // The cells and cursor on the console can't be relied on after a change of size or a notice.
  // Empty records make ShowFrame write them all again.
  written_.clear();
  cursor_written_.reset();
  if (!fits_) DrawNotice();
}

void ConsoleMachine::DrawNotice() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(output_, &info);
  const SHORT columns = static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1);
  const SHORT lines = static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1);
  DWORD done = 0;
  // The whole buffer is blanked, not just the part in the window, so no old frame is left to
  // scroll to.
  FillConsoleOutputCharacterW(output_, L' ', static_cast<DWORD>(info.dwSize.X * info.dwSize.Y),
                              {0, 0}, &done);
  const auto notice = SmallScreenNotice(columns, lines);
  for (SHORT row = 0; row < static_cast<SHORT>(notice.size()) && row < lines; ++row) {
    const std::wstring& text = notice[static_cast<std::size_t>(row)];
    // Positions count from the buffer's corner, so the window's own offset is added. Rows and text
    // that don't fit in the window are cut off.
    WriteConsoleOutputCharacterW(
        output_, text.c_str(), static_cast<DWORD>(std::min<std::size_t>(text.size(), columns)),
        {info.srWindow.Left, static_cast<SHORT>(info.srWindow.Top + row)}, &done);
  }
}

void ConsoleMachine::Ring() {
  DWORD written = 0;
  WriteConsoleW(output_, L"\a", 1, &written, nullptr);
}

void ConsoleMachine::ShowFrame() {
  if (!fits_) return;
  // The phase is used for the characters alone; the console blinks its own cursor.
  const bool characters_on = vga::BlinkPhaseAt(clock_.Now()).characters_on;
  std::vector<CHAR_INFO> frame(Screen::kCells);
  for (int i = 0; i < Screen::kCells; ++i) {
    const std::uint16_t cell = cells[static_cast<std::size_t>(i)];
    // The low byte is the CP437 character and the high byte its attribute: 0x1E4B is a K in 0x1E.
    frame[static_cast<std::size_t>(i)].Char.UnicodeChar =
        static_cast<WCHAR>(kCp437Glyphs[cell & 0xFF]);
    frame[static_cast<std::size_t>(i)].Attributes =
        ConsoleAttribute(static_cast<std::uint8_t>(cell >> 8), characters_on);
  }
  const auto same = [](const CHAR_INFO& a, const CHAR_INFO& b) {
    return a.Char.UnicodeChar == b.Char.UnicodeChar && a.Attributes == b.Attributes;
  };
  // A console is slow to draw: after the first frame only the stretches that changed are written.
  const auto write = [&](SHORT left, SHORT top, SHORT right, SHORT bottom) {
    SMALL_RECT region{left, top, right, bottom};
    // The source corner equals the target corner, because frame holds the whole screen even when a
    // single stretch of it is written.
    WriteConsoleOutputW(output_, frame.data(), {Screen::kColumns, Screen::kRows}, {left, top},
                        &region);
  };
  if (written_.size() != frame.size()) {
    write(0, 0, Screen::kColumns - 1, Screen::kRows - 1);
  } else {
    for (const RowSpan& span :
         ChangedSpans(std::span<const CHAR_INFO>(written_), std::span<const CHAR_INFO>(frame),
                      Screen::kColumns, same)) {
      const auto row = static_cast<SHORT>(span.row);
      write(static_cast<SHORT>(span.first), row, static_cast<SHORT>(span.last), row);
    }
  }
  // The write lambda refers to frame, so the move has to wait until the last write is done.
  written_ = std::move(frame);
  if (cursor_written_ != cursor) {
    const bool inside = cursor.row >= 0 && cursor.row < Screen::kRows && cursor.column >= 0 &&
                        cursor.column < Screen::kColumns;
    // A cursor outside the screen is hidden and its position left as it was, since the console has
    // no such place to put it.
    const CONSOLE_CURSOR_INFO shape{CursorPercent(cursor.shape), cursor.visible && inside};
    SetConsoleCursorInfo(output_, &shape);
    if (inside) {
      SetConsoleCursorPosition(output_,
                               {static_cast<SHORT>(cursor.column), static_cast<SHORT>(cursor.row)});
    }
    cursor_written_ = cursor;
  }
}

Arrivals ConsoleMachine::WaitUntil(std::optional<Clock::Duration> moment) {
  ShowFrame();
  const Clock::Duration now = clock_.Now();
  const std::optional<Clock::Duration> wake = vga::WakeFor(*this, now, moment);
  const WakeTimer::Wait wait =
      timer_.Arm(wake ? std::optional<Clock::Duration>(*wake - now) : std::nullopt);
  // The third handle is null when the timer gives none, and then the wait counts two handles; a
  // null one among them would make the whole wait fail.
  const std::array<HANDLE, 3> handles = {input_, control_.wake_event(),
                                         wait.handle.value_or(nullptr)};
  const DWORD woken =
      WaitForMultipleObjects(wait.handle ? 3 : 2, handles.data(), FALSE, wait.timeout);
  timer_.Disarm();
  Arrivals arrivals;
  if (woken == WAIT_OBJECT_0) ReadInput(arrivals);
  // The wait names the lowest handle that is signalled, so a control event that comes together
  // with input goes unnamed. Asking control_ every time catches it, and also resets its event.
  const PendingControl pending = control_.Take();
  if (pending.end) arrivals.halt = MachineHalt::kInputEnded;
  if (pending.ctrl_break) arrivals.inputs.push_back(keys::kCtrlBreak);
  // The blink phase may have turned, or the console was fitted anew.
  arrivals.redraw = true;
  return arrivals;
}

void ConsoleMachine::ReadInput(Arrivals& arrivals) {
  std::vector<ConsoleKey> downs;
  for (;;) {
    DWORD waiting = 0;
    // ReadConsoleInputW blocks when nothing is waiting, so the count is asked for before each
    // read.
    if (!GetNumberOfConsoleInputEvents(input_, &waiting) || waiting == 0) break;
    std::array<INPUT_RECORD, kReadAtOnce> records{};
    DWORD read = 0;
    if (!ReadConsoleInputW(input_, records.data(), kReadAtOnce, &read)) break;
    for (DWORD i = 0; i < read; ++i) {
      const INPUT_RECORD& record = records[i];
      if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
        FitConsole();
        continue;
      }
      if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) continue;
      const KEY_EVENT_RECORD& event = record.Event.KeyEvent;
      const ConsoleKey down{event.wVirtualKeyCode, static_cast<char32_t>(event.uChar.UnicodeChar),
                            event.dwControlKeyState};
      // The console may fold repeats into one record: a count of 3 gives three key-downs, and a
      // count of 0 still gives one.
      downs.insert(downs.end(), std::max<WORD>(event.wRepeatCount, 1), down);
    }
  }
  // Keys from all the reads go in as one batch. FeedBatch lets an unfinished start mark go as
  // typed keys, so feeding 64 records at a time could break a mark that falls across two reads.
  key_events_.FeedBatch(downs, arrivals.inputs);
}

}  // namespace kavelorn::platform::windows
