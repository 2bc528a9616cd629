// The window: the PC's VGA text mode in a window of its own, at a whole multiple of 720x400,
// centred in the border colour, with the sound in the same process. It draws only when the
// picture changed (cells, cursor, border, a blink phase while something blinks) or the desktop
// asks, and its wait, under the input loop, sleeps in SDL's wait for events, which a thread
// wakes for signals.
#pragma once

#include <SDL.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/Frontend.h"
#include "platform/InputLoop.h"
#include "platform/Machine.h"
#include "platform/SystemClock.h"
#include "platform/posix/ProcessSignals.h"
#include "platform/vga/VgaText.h"
#include "platform/window/VideoDriver.h"
#include "platform/window/WindowKeys.h"

namespace kavelorn::platform::window {

// The window cannot be opened; the message says why, for the user.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class WindowMachine : public Screen, public Frontend {
 public:
  // Makes the speaker, once the first frame is out (or a sound is asked for first).
  using SpeakerMaker = std::function<std::unique_ptr<Speaker>()>;

  WindowMachine(Drives drives, posix::ProcessSignals& signals, vga::GlyphTable glyphs,
                const SpeakerMaker& make_speaker);
  ~WindowMachine() override;
  WindowMachine(const WindowMachine&) = delete;
  WindowMachine& operator=(const WindowMachine&) = delete;

  Machine& machine() { return machine_; }

  void Present() override { loop_.Present(); }
  void ShowFrame() override;
  // Waits for events or a signal until the moment (none: without end), drawing the blink
  // phases meanwhile.
  Arrivals WaitUntil(std::optional<Clock::Duration> moment) override;

 private:
  void Take(const SDL_Event& event, Arrivals& arrivals);
  void AnswerSignals(Arrivals& arrivals);
  void Draw(const vga::PictureState& shown);
  void SetIcon();
  // Closes the window and the video; later calls do nothing.
  void Release();

  // Turns the wake-ups of the signal pipe into SDL events while the machine waits.
  class SignalWaker {
   public:
    SignalWaker(int wake_descriptor, Uint32 event_type);
    ~SignalWaker();
    SignalWaker(const SignalWaker&) = delete;
    SignalWaker& operator=(const SignalWaker&) = delete;

   private:
    int stop_pipe_[2] = {-1, -1};
    std::thread thread_;
  };

  posix::ProcessSignals& signals_;
  vga::GlyphTable glyphs_;
  SystemClock clock_;
  InputLoop loop_;
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Uint32 signal_event_ = 0;
  std::unique_ptr<SignalWaker> waker_;
  std::vector<vga::Pixel> frame_ = std::vector<vga::Pixel>(vga::kFramePixels);
  std::optional<vga::PictureState> shown_;  // none: the window must be drawn anew
  bool fullscreen_ = false;
  bool closed_ = false;
  WindowKeys keys_;
  Drives drives_;
  Machine machine_;
};

}  // namespace kavelorn::platform::window
