// The PC's VGA text screen in a window of its own on Windows: the picture drawn by the VGA
// renderer into a 720x400 bitmap and shown with StretchDIBits at the largest whole multiple that
// fits, centred in the border colour. Alt+Enter switches to the full screen and back. Keys come
// as the console's do (a virtual key, the layout's character from WM_CHAR, the control keys'
// state), so the console's table makes the PC's keys of them. Its wait, under the input loop,
// sleeps in MsgWaitForMultipleObjectsEx on the window's messages and a high-resolution timer.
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
#include "platform/vga/VgaText.h"
#include "platform/windows/WakeTimer.h"

namespace kavelorn::platform::windows {

// The window cannot be opened; the message says why, for the user.
class PictureWindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PictureWindow : public Screen, public Frontend {
 public:
  // make_speaker is given the window's bell, for a speaker without a device.
  using SpeakerMaker = std::function<std::unique_ptr<Speaker>(std::function<void()> ring_bell)>;

  PictureWindow(Drives drives, vga::GlyphTable glyphs, const SpeakerMaker& make_speaker);
  ~PictureWindow() override;
  PictureWindow(const PictureWindow&) = delete;
  PictureWindow& operator=(const PictureWindow&) = delete;

  Machine& machine() { return machine_; }

  void Present() override { loop_.Present(); }
  void ShowFrame() override;
  Arrivals WaitUntil(std::optional<Clock::Duration> moment) override;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT Answer(UINT message, WPARAM w, LPARAM l);
  // A key going down, with the character that the layout makes of it, if any.
  void TakeKey(const MSG& down, Arrivals& arrivals);
  void TakeClipboard(Arrivals& arrivals);
  void ToggleFullScreen();
  // Draws the last frame into the device context, the picture fitted and the rest border.
  void Paint(HDC context);

  HWND window_ = nullptr;
  WakeTimer timer_;
  vga::GlyphTable glyphs_;
  std::vector<vga::Pixel> frame_ = std::vector<vga::Pixel>(vga::kFramePixels);
  std::optional<vga::PictureState> shown_;  // none: the window must be drawn anew
  bool closed_ = false;
  bool full_screen_ = false;
  WINDOWPLACEMENT placement_{};  // where the window was before full screen
  SystemClock clock_;
  InputLoop loop_;
  Drives drives_;
  Machine machine_;
};

}  // namespace kavelorn::platform::windows
