// The Windows console as the PC's screen and keyboard: the 80x25 cells written whole with
// WriteConsoleOutputW through the CP437 glyphs, the attribute byte's colours as they are and
// its blink bit as blinking (redrawn at the VGA's rate, since the console has no blink), the
// cursor's place and shape; keys from ReadConsoleInputW as the PC's. Its wait, under the input
// loop, sleeps in WaitForMultipleObjects on the input, the control events and a high-resolution
// timer. The
// console's modes, title, size, cursor and contents are put back at the end.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/Frontend.h"
#include "platform/InputLoop.h"
#include "platform/Machine.h"
#include "platform/SystemClock.h"
#include "platform/windows/ConsoleControl.h"
#include "platform/windows/ConsoleInput.h"
#include "platform/windows/WakeTimer.h"

namespace kavelorn::platform::windows {

// The console cannot be used; the message says why, for the user.
class ConsoleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConsoleMachine : public Screen, public Frontend {
 public:
  // make_speaker is given the console's bell, for a speaker without a device; it is called once
  // the first frame is out (or a sound is asked for first).
  using SpeakerMaker = std::function<std::unique_ptr<Speaker>(std::function<void()> ring_bell)>;

  ConsoleMachine(Drives drives, ConsoleControl& control, const SpeakerMaker& make_speaker);
  ~ConsoleMachine() override;
  ConsoleMachine(const ConsoleMachine&) = delete;
  ConsoleMachine& operator=(const ConsoleMachine&) = delete;

  Machine& machine() { return machine_; }
  // Gives the console back as it was found; later calls do nothing.
  void Close();

  void Present() override { loop_.Present(); }
  void ShowFrame() override;
  Arrivals WaitUntil(std::optional<Clock::Duration> moment) override;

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

  void ReadInput(Arrivals& arrivals);
  void FitConsole();
  void DrawNotice();
  void Ring();

  ConsoleControl& control_;
  HANDLE input_;
  HANDLE output_;
  WakeTimer timer_;
  Found found_;
  bool open_ = false;
  bool fits_ = false;
  std::vector<CHAR_INFO> written_;  // the cells as last written; empty: write them anew
  std::optional<Cursor> cursor_written_;
  ConsoleInput key_events_;
  SystemClock clock_;
  InputLoop loop_;
  Drives drives_;
  Machine machine_;
};

}  // namespace kavelorn::platform::windows
