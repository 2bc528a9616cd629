// The web page: the PC's VGA text mode on a canvas, drawn by the same renderer as the window,
// keys and pasted text from the page, the sound through WebAudio, and the drives folder in the
// browser's own storage. Its wait, under the input loop, suspends the program and gives the page
// its turn; the page only queues what happens meanwhile, which the wait then takes in.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Frontend.h"
#include "platform/InputLoop.h"
#include "platform/Machine.h"
#include "platform/SystemClock.h"
#include "platform/vga/VgaText.h"

namespace kavelorn::platform::browser {

// Takes the bytes of an uploaded file: the words for the player, and whether it was taken.
using UploadTaker = std::function<std::pair<std::string, bool>(std::string_view bytes)>;

class BrowserMachine : public Screen, public Frontend {
 public:
  // The page puts an uploaded file at upload_file; take_upload takes it.
  BrowserMachine(Drives drives, vga::GlyphTable glyphs, std::filesystem::path upload_file,
                 UploadTaker take_upload);
  BrowserMachine(const BrowserMachine&) = delete;
  BrowserMachine& operator=(const BrowserMachine&) = delete;

  Machine& machine() { return machine_; }

  void Present() override { loop_.Present(); }
  void ShowFrame() override;
  // Gives the page its turn until the moment (none: until it queues something), showing the
  // blink phases meanwhile, then takes in what it queued.
  Arrivals WaitUntil(std::optional<Clock::Duration> moment) override;

 private:
  void TakeEvents(Arrivals& arrivals);
  // The uploaded file's bytes handed over, and the answer shown.
  void TakeUpload();
  // When a tone asked for now was meant to start: as the pause before it ended, when it
  // follows one (the page may wake the program a little late), else now.
  Clock::Duration ToneStart();

  vga::GlyphTable glyphs_;
  std::filesystem::path upload_file_;
  UploadTaker take_upload_;
  SystemClock clock_;
  InputLoop loop_;
  std::vector<vga::Pixel> frame_ = std::vector<vga::Pixel>(vga::kFramePixels);
  std::vector<std::uint8_t> rgba_ = std::vector<std::uint8_t>(vga::kFramePixels * 4);
  std::optional<vga::PictureState> shown_;
  std::optional<Clock::Duration> slept_until_;   // the end of the last pause
  std::optional<Clock::Duration> paused_until_;  // the end of the pause the page was told of
  Drives drives_;
  Machine machine_;
};

}  // namespace kavelorn::platform::browser
