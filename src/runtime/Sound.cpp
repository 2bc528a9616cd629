/*
 * Times tones and music against one clock. busy_until_ is the moment the next sound may begin, and
 * queue_ holds background notes not yet started, in order of start. No thread serves the queue:
 * its notes start only while a call here runs StartDue, so a program that stays away too long
 * hears them late.
 */
#include "runtime/Sound.h"

#include <cmath>

#include "runtime/RuntimeError.h"

namespace kavelorn::runtime {
namespace {

// The PC's clock ticked 18.2 times a second.
constexpr double kTicksPerSecond = 18.2;
// The tones the PC's timer could give, and the longest a tone may be, in clock ticks.
constexpr double kLowestFrequencyHz = 37;
constexpr double kHighestFrequencyHz = 32767;
constexpr double kLongestTicks = 65535;

}  // namespace

void Sound::StartDue() {
  const Duration now = clock_.Now();
  while (!queue_.empty() && queue_.front().start <= now) {
    const MusicEvent& event = queue_.front().event;
    // A frequency of 0 is a rest: it leaves the queue without a sound, its length already counted
    // in the next note's start.
    if (event.frequency_hz > 0) Start(event.frequency_hz, event.sounding);
    queue_.pop_front();
  }
}

void Sound::WaitUntil(Duration moment) {
  for (;;) {
    StartDue();
    const Duration now = clock_.Now();
    if (now >= moment) return;
    // Sleeping no further than the next queued note lets the loop start it on time before it waits
    // on.
    clock_.SleepUntil(queue_.empty() ? moment : std::min(moment, queue_.front().start));
  }
}

Sound::Duration Sound::NextStart() {
  WaitUntil(busy_until_);
  return clock_.Now();
}

void Sound::Tone(double frequency_hz, double ticks) {
  // The tests are written as negated ranges so that NaN, which fails every comparison, is refused
  // too.
  if (!(frequency_hz >= kLowestFrequencyHz && frequency_hz <= kHighestFrequencyHz) ||
      !(ticks >= 0 && ticks <= kLongestTicks)) {
    throw RuntimeError(ErrorCode::kIllegalFunctionCall);
  }
  const Duration start = NextStart();
  // 9.1 ticks make half a second, 500000 microseconds. Zero ticks still wait for the earlier sound
  // but start none.
  const auto length = std::chrono::microseconds(std::llround(ticks / kTicksPerSecond * 1e6));
  if (length > Duration::zero()) Start(frequency_hz, length);
  busy_until_ = start + length;
}

void Sound::Play(std::string_view music) {
  const std::vector<MusicEvent>& events = memo_.Parse(music, state_);
  Duration at = NextStart();
  if (state_.background) {
    for (const MusicEvent& event : events) {
      queue_.push_back({at, event});
      at += event.length;
    }
    busy_until_ = at;
    StartDue();
    return;
  }
  for (const MusicEvent& event : events) {
    // Start times add up from the first note, so a late wake-up does not delay the notes after it.
    WaitUntil(at);
    if (event.frequency_hz > 0) Start(event.frequency_hz, event.sounding);
    at += event.length;
  }
  WaitUntil(at);
  busy_until_ = at;
}

void Sound::AwaitEmptyQueue() {
  // This waits for the last note's start, not its end; busy_until_ still holds the next sound
  // back. The StartDue after it catches a note that fell due between WaitUntil's own StartDue and
  // its clock check.
  if (!queue_.empty()) WaitUntil(queue_.back().start);
  StartDue();
}

void Sound::Start(double frequency_hz, Duration sounding) {
  if (alert_next_) speaker_.Alert();
  alert_next_ = false;
  speaker_.Tone(frequency_hz, sounding);
}

void Sound::Bell() {
  const Duration start = NextStart();
  alert_next_ = false;
  speaker_.Bell();
  busy_until_ = start + platform::kBellLength;
}

}  // namespace kavelorn::runtime
