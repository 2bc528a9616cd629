// The Windows console as the PC's screen and keyboard: the 80x25 cells written whole with
// WriteConsoleOutputW through the CP437 glyphs, the attribute byte's colours as they are and
// its blink bit as blinking (redrawn at the VGA's rate, since the console has no blink), the
// cursor's place and shape; keys from ReadConsoleInputW as the PC's. Every wait sleeps in
// WaitForMultipleObjects on the input, the control events and a high-resolution timer. The
// console's modes, title, size, cursor and contents are put back at the end.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/Machine.h"
#include "platform/SystemClock.h"
#include "platform/TypeAhead.h"
#include "platform/windows/ConsoleControl.h"

namespace kavelorn::platform::windows {

// The console cannot be used; the message says why, for the user.
class ConsoleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConsoleMachine : public Screen, public Keyboard, public SystemClock {
 public:
  // make_speaker is given the console's bell, for a speaker without a device.
  using SpeakerMaker = std::function<std::unique_ptr<Speaker>(std::function<void()> ring_bell)>;

  ConsoleMachine(Drives drives, ConsoleControl& control, const SpeakerMaker& make_speaker);
  ~ConsoleMachine() override;
  ConsoleMachine(const ConsoleMachine&) = delete;
  ConsoleMachine& operator=(const ConsoleMachine&) = delete;

  Machine& machine() { return machine_; }
  // Gives the console back as it was found; later calls do nothing.
  void Close();

  void Present() override;
  Key WaitKey() override;
  std::optional<Key> PollKey() override;
  void SleepUntil(Duration moment) override;

 private:
  // What the console was when the program found it.
  struct Found {
    DWORD input_mode = 0;
    DWORD output_mode = 0;
    CONSOLE_SCREEN_BUFFER_INFO buffer{};
    CONSOLE_CURSOR_INFO cursor{};
    std::vector<CHAR_INFO> shown;  // the contents of its window
    std::wstring title;
  };

  void Wait(std::optional<Duration> until);
  void ReadInput();
  void FitConsole();
  void DrawNotice();
  void Ring();

  ConsoleControl& control_;
  HANDLE input_;
  HANDLE output_;
  HANDLE timer_ = nullptr;
  Found found_;
  bool open_ = false;
  bool fits_ = false;
  std::vector<CHAR_INFO> written_;  // the cells as last written; empty: write them anew
  std::optional<Cursor> cursor_written_;
  std::unique_ptr<Speaker> speaker_;
  TypeAhead typed_;
  Drives drives_;
  Machine machine_;
};

}  // namespace kavelorn::platform::windows
