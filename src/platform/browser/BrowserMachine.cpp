#include "platform/browser/BrowserMachine.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/PastedText.h"
#include "platform/browser/BrowserKeys.h"
#include "platform/browser/PageCalls.h"
#include "platform/browser/PageEvents.h"
#include "platform/browser/PageWait.h"

namespace kavelorn::platform::browser {
namespace {

// How late after a pause a tone still counts as following it.
constexpr Clock::Duration kFollowingTone = std::chrono::milliseconds(20);

// The RGBA bytes a canvas takes, from the renderer's 0xAARRGGBB.
void ToRgba(const std::vector<vga::Pixel>& frame, std::vector<std::uint8_t>& rgba) {
  for (std::size_t i = 0; i < frame.size(); ++i) {
    const vga::Pixel pixel = frame[i];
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
      speaker_([this] { return ToneStart(); }),
      drives_(std::move(drives)),
      machine_{*this, *this, *this, speaker_, drives_} {}

void BrowserMachine::Present() {
  const vga::PictureState now = vga::PictureOf(*this, Now());
  if (shown_ == now) return;
  vga::RenderFrame(glyphs_, *this, now.phase, frame_);
  ToRgba(frame_, rgba_);
  kavelorn_page_show(rgba_.data(), vga::BorderColour(now.border) & 0xFFFFFF);
  shown_ = now;
}

Key BrowserMachine::WaitKey() {
  for (;;) {
    if (const auto key = typed_.Take()) return *key;
    Wait(std::nullopt, true);
  }
}

std::optional<Key> BrowserMachine::PollKey() {
  Present();
  TakeEvents();
  return typed_.Take();
}

void BrowserMachine::SleepUntil(Duration moment) {
  while (Now() < moment) Wait(moment, false);
  Present();
  slept_until_ = moment;
}

Clock::Duration BrowserMachine::ToneStart() {
  const Duration now = Now();
  if (slept_until_ && now - *slept_until_ < kFollowingTone) return *slept_until_;
  return now;
}

void BrowserMachine::Wait(std::optional<Duration> until, bool for_key) {
  Present();
  // What follows a key follows no pause.
  if (for_key) slept_until_.reset();
  const Duration now = Now();
  kavelorn_page_wait(PageWaitMilliseconds(vga::WakeFor(*this, now, until), now), for_key ? 1 : 0);
  TakeEvents();
  Present();
}

void BrowserMachine::TakeEvents() {
  std::vector<Keystroke> keys;
  while (char* message = kavelorn_page_take_event()) {
    const std::unique_ptr<char, decltype(&std::free)> owned(message, &std::free);
    const auto event = ParsePageEvent(message);
    if (!event) continue;
    switch (event->kind) {
      case PageEvent::Kind::kKey:
        if (const auto key = PcKeyFor(event->key)) keys.push_back({*key});
        break;
      case PageEvent::Kind::kPaste: {
        const std::vector<Keystroke> pasted = PastedKeys(event->text);
        keys.insert(keys.end(), pasted.begin(), pasted.end());
        break;
      }
      case PageEvent::Kind::kUpload:
        TakeUpload();
        break;
    }
  }
  // One bell for a burst of keys that did not fit, as the PC's keyboard gave.
  if (typed_.Add(keys)) speaker_.Bell();
}

void BrowserMachine::TakeUpload() {
  std::ifstream in(upload_file_, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto [message, taken] = take_upload_(bytes);
  kavelorn_page_upload_answer(message.c_str(), taken ? 1 : 0);
}

}  // namespace kavelorn::platform::browser
