#include "platform/InputLoop.h"

#include <cmath>
#include <ratio>
#include <utility>

#include "platform/PastedText.h"

namespace kavelorn::platform {
namespace {

using Hundredths = std::chrono::duration<long long, std::centi>;
constexpr long long kHundredthsPerDay = 86400LL * 100;

}  // namespace

InputLoop::InputLoop(Frontend& frontend, Clock& clock, LaterSpeaker::Maker make_speaker,
                     SpeakerStart start)
    : frontend_(frontend), clock_(clock), speaker_(std::move(make_speaker)), start_(start) {}

void InputLoop::Present() {
  frontend_.ShowFrame();
  if (start_ == SpeakerStart::kAfterFirstFrame) speaker_.Start();
}

Key InputLoop::WaitKey() {
  if (const auto key = TakePasted()) return *key;
  Present();
  for (;;) {
    if (const auto key = TakeKey()) return *key;
    Wait(std::nullopt);
  }
}

std::optional<Key> InputLoop::PollKey() {
  if (const auto key = TakePasted()) return key;
  Present();
  Wait(clock_.Now());
  return TakeKey();
}

std::optional<Key> InputLoop::TakePasted() {
  if (pasted_.empty() || !typed_.empty()) return std::nullopt;
  // The screen is shown, and typing looked for, now and then rather than at every key.
  if (clock_.Now() - looked_ >= kLookDuringPaste) {
    Present();
    Wait(clock_.Now());
  }
  return TakeKey();
}

std::optional<Key> InputLoop::TakeKey() {
  hushed_ = false;
  from_paste_ = false;
  if (const auto key = typed_.Take()) return key;
  if (pasted_.empty()) return std::nullopt;
  const Key key = pasted_.front();
  pasted_.pop_front();
  from_paste_ = true;
  return key;
}

void InputLoop::Wait(std::optional<Duration> until) {
  const Arrivals arrivals = frontend_.WaitUntil(until);
  looked_ = clock_.Now();
  Take(arrivals);
  if (arrivals.halt) throw MachineHalt(*arrivals.halt);
  if (arrivals.redraw) Present();
}

void InputLoop::Take(const Arrivals& arrivals) {
  std::vector<Key> burst;
  for (const Input& input : arrivals.inputs) {
    if (const auto* paste = std::get_if<Paste>(&input)) {
      TakePaste(*paste);
      continue;
    }
    // Typing ends a paste still being taken.
    pasted_.clear();
    burst.push_back(std::get<Key>(input));
  }
  if (!arrivals.inputs.empty() && start_ == SpeakerStart::kAtFirstInput) speaker_.Start();
  // One bell for a burst of keys that did not fit, as the PC's keyboard gave.
  if (typed_.Add(burst)) speaker_.Bell();
}

void InputLoop::TakePaste(const Paste& paste) {
  if (paste.text.size() > kLongestPaste) {
    speaker_.Bell();
    return;
  }
  const std::vector<Key> keys = PastedKeys(paste.text);
  // A paste that follows one taken whole is a paste of its own.
  if (pasted_.empty()) paste_sounded_ = false;
  pasted_.insert(pasted_.end(), keys.begin(), keys.end());
}

double InputLoop::SecondsSinceMidnight() {
  const double seconds = clock_.SecondsSinceMidnight();
  if (skipped_ == Duration::zero()) return seconds;
  // In hundredths, as the clock gives them.
  const long long hundredths =
      std::llround(seconds * 100) + std::chrono::duration_cast<Hundredths>(skipped_).count();
  return static_cast<double>(hundredths % kHundredthsPerDay) / 100.0;
}

Clock::Duration InputLoop::Now() {
  return clock_.Now() + skipped_;
}

void InputLoop::SleepUntil(Duration moment) {
  if (hushed_) {
    if (moment > Now()) skipped_ += moment - Now();
    return;
  }
  Present();
  for (;;) {
    const Duration until = moment - skipped_;
    if (clock_.Now() >= until) break;
    Wait(until);
  }
  Present();
}

void InputLoop::Tone(double frequency_hz, Duration sounding) {
  if (hushed_) {
    skipped_ += sounding;
    return;
  }
  speaker_.Tone(frequency_hz, sounding);
}

void InputLoop::Bell() {
  // The bell answers a mistake as an alerted sound does.
  if (Hushes()) {
    skipped_ += kBellLength;
    return;
  }
  speaker_.Bell();
}

void InputLoop::Alert() {
  if (!Hushes()) speaker_.Alert();
}

bool InputLoop::Hushes() {
  if (hushed_) return true;
  if (!from_paste_) return false;
  hushed_ = paste_sounded_;
  paste_sounded_ = true;
  return hushed_;
}

}  // namespace kavelorn::platform
