/*
 * Shows the text screen on the page and turns the page's queued messages into arrivals for the
 * input loop. WaitUntil draws first, lets the page run, then empties the queue before it returns.
 * It also remembers when a pause ended, which ToneStart uses to keep the tones of a tune on their
 * planned times.
 */
#include "platform/browser/BrowserMachine.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/browser/BrowserKeys.h"
#include "platform/browser/BrowserSpeaker.h"
#include "platform/browser/PageCalls.h"
#include "platform/browser/PageEvents.h"
#include "platform/browser/PageWait.h"
#include "platform/browser/ScreenText.h"

namespace kavelorn::platform::browser {
namespace {

// How late after a pause a tone still counts as following it.
constexpr Clock::Duration kFollowingTone = std::chrono::milliseconds(20);

// The RGBA bytes a canvas takes, from the renderer's 0xAARRGGBB.
void ToRgba(const std::vector<vga::Pixel>& frame, std::vector<std::uint8_t>& rgba) {
  for (std::size_t i = 0; i < frame.size(); ++i) {
    const vga::Pixel pixel = frame[i];
    // 0xFF112233 becomes the bytes 11 22 33 FF; alpha is written as opaque whatever the pixel
    // held.
    rgba[4 * i] = static_cast<std::uint8_t>(pixel >> 16);
    rgba[4 * i + 1] = static_cast<std::uint8_t>(pixel >> 8);
    rgba[4 * i + 2] = static_cast<std::uint8_t>(pixel);
    rgba[4 * i + 3] = 0xFF;
  }
}

}  // namespace

BrowserMachine::BrowserMachine(Drives drives, vga::GlyphTable glyphs,
                               std::filesystem::path upload_file, UploadTaker take_upload)
    : glyphs_(glyphs),
      upload_file_(std::move(upload_file)),
      take_upload_(std::move(take_upload)),
      loop_(
          *this, clock_,
          [this] { return std::make_unique<BrowserSpeaker>([this] { return ToneStart(); }); },
          InputLoop::SpeakerStart::kAtFirstInput),
      drives_(std::move(drives)),
      machine_{*this, loop_, loop_, loop_, drives_} {}

void BrowserMachine::ShowFrame() {
  const vga::PictureState now = vga::PictureOf(*this, clock_.Now());
  // Rendering and handing over a frame is skipped when the picture state equals the one last
  // shown.
  if (shown_ == now) return;
  vga::RenderFrame(glyphs_, *this, now.phase, frame_);
  ToRgba(frame_, rgba_);
  kavelorn_page_show(rgba_.data(), vga::BorderColour(now.border) & 0xFFFFFF);
  kavelorn_page_rows(ScreenText(cells).c_str(), cursor.row, cursor.column, cursor.visible ? 1 : 0);
  shown_ = now;
}

Clock::Duration BrowserMachine::ToneStart() {
  const Clock::Duration now = clock_.Now();
  // After a pause that ended at 500 ms, a tone asked for at 512 ms starts at 500, one asked for at
  // 530 ms at 530. Lateness thus does not add up from note to note.
  if (slept_until_ && now - *slept_until_ < kFollowingTone) return *slept_until_;
  return now;
}

Arrivals BrowserMachine::WaitUntil(std::optional<Clock::Duration> moment) {
  ShowFrame();
  // A wait without end is one for a key, and what follows a key follows no pause.
  if (!moment) slept_until_.reset();
  const Clock::Duration now = clock_.Now();
  // The page is told of a pause once, as it starts, whatever blinks cut it into.
  if (moment && *moment > now && moment != paused_until_) {
    kavelorn_page_pause(PageWaitMilliseconds(*moment, now));
  }
  // An endless wait clears this too, so the next pause is announced even if it ends at the same
  // moment as an earlier one.
  paused_until_ = moment;
  // The wait may end sooner than the moment, at the next blink change, so that the following call
  // can draw the new phase.
  kavelorn_page_wait(PageWaitMilliseconds(vga::WakeFor(*this, now, moment), now), moment ? 0 : 1);
  Arrivals arrivals;
  TakeEvents(arrivals);
  // Recorded only once the moment is reached; a wait cut short by a key or a blink has not
  // finished its pause.
  if (moment && clock_.Now() >= *moment) slept_until_ = moment;
  arrivals.redraw = true;
  return arrivals;
}

void BrowserMachine::TakeEvents(Arrivals& arrivals) {
  while (char* message = kavelorn_page_take_event()) {
    // The message was allocated with malloc and belongs to this loop, so it is freed on each pass,
    // also when it does not parse.
    const std::unique_ptr<char, decltype(&std::free)> owned(message, &std::free);
    const auto event = ParsePageEvent(message);
    if (!event) continue;
    switch (event->kind) {
      case PageEvent::Kind::kKey:
        if (const auto key = PcKeyFor(event->key)) arrivals.inputs.push_back(*key);
        break;
      case PageEvent::Kind::kPaste:
        arrivals.inputs.push_back(Paste{event->text});
        break;
      case PageEvent::Kind::kUpload:
        TakeUpload();
        break;
      case PageEvent::Kind::kHalt:
        // The loop goes on after a halt, so inputs queued behind it are still delivered in the
        // same arrivals.
        arrivals.halt = MachineHalt::kInputEnded;
        break;
    }
  }
}

void BrowserMachine::TakeUpload() {
  // A file that cannot be opened reads as no bytes, and take_upload_ is still called to give the
  // answer.
  std::ifstream in(upload_file_, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto [message, taken] = take_upload_(bytes);
  kavelorn_page_upload_answer(message.c_str(), taken ? 1 : 0);
}

}  // namespace kavelorn::platform::browser
