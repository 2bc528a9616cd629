// The web page: the PC's VGA text mode on a canvas, drawn by the same renderer as the window,
// keys and pasted text from the page, the sound through WebAudio, and the drives folder in the
// browser's own storage. Every wait suspends the program and gives the page its turn; the page
// only queues what happens meanwhile, which the next wait takes in.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Machine.h"
#include "platform/SystemClock.h"
#include "platform/TypeAhead.h"
#include "platform/browser/BrowserSpeaker.h"
#include "platform/vga/VgaText.h"

namespace kavelorn::platform::browser {

// Takes the bytes of an uploaded file: the words for the player, and whether it was taken.
using UploadTaker = std::function<std::pair<std::string, bool>(std::string_view bytes)>;

class BrowserMachine : public Screen, public Keyboard, public SystemClock {
 public:
  // The page puts an uploaded file at upload_file; take_upload takes it.
  BrowserMachine(Drives drives, vga::GlyphTable glyphs, std::filesystem::path upload_file,
                 UploadTaker take_upload);
  BrowserMachine(const BrowserMachine&) = delete;
  BrowserMachine& operator=(const BrowserMachine&) = delete;

  Machine& machine() { return machine_; }

  void Present() override;
  Key WaitKey() override;
  std::optional<Key> PollKey() override;
  void SleepUntil(Duration moment) override;

 private:
  // Gives the page its turn until the moment (none: until it queues something), showing the
  // blink phases meanwhile, then takes in what it queued.
  void Wait(std::optional<Duration> until, bool for_key);
  void TakeEvents();
  // The uploaded file's bytes handed over, and the answer shown.
  void TakeUpload();
  // When a tone asked for now was meant to start: as the pause before it ended, when it
  // follows one (the page may wake the program a little late), else now.
  Duration ToneStart();

  vga::GlyphTable glyphs_;
  std::filesystem::path upload_file_;
  UploadTaker take_upload_;
  BrowserSpeaker speaker_;
  std::vector<vga::Pixel> frame_ = std::vector<vga::Pixel>(vga::kFramePixels);
  std::vector<std::uint8_t> rgba_ = std::vector<std::uint8_t>(vga::kFramePixels * 4);
  std::optional<vga::PictureState> shown_;
  std::optional<Duration> slept_until_;  // the end of the last pause
  TypeAhead typed_;
  Drives drives_;
  Machine machine_;
};

}  // namespace kavelorn::platform::browser
