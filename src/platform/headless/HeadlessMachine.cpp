/*
 * Runs a program from a key script without a terminal or real time. Asking for a key shows the
 * screen to the frame observer, writes the snapshots due, then hands over the next key. Sounds and
 * headings take their times from the one virtual clock, which moves only in SleepUntil.
 */
#include "platform/headless/HeadlessMachine.h"

#include <cstdio>

#include "platform/headless/Snapshot.h"

namespace kavelorn::platform::headless {
namespace {

constexpr Clock::Duration kDay = std::chrono::hours(24);

}  // namespace

Clock::Duration VirtualClock::SinceMidnight() const {
  // Wraps at midnight: a start at 23 h plus 2 h of waiting gives 1 h.
  return (start_ + now_) % kDay;
}

double VirtualClock::SecondsSinceMidnight() {
  // 10000 microseconds make a hundredth; integer division cuts, so 1.239 s reads as 1.23.
  const long long hundredths = SinceMidnight().count() / 10000;
  return static_cast<double>(hundredths) / 100.0;
}

void VirtualClock::SleepUntil(Duration moment) {
  // A moment already past leaves the clock alone, so it never runs backwards.
  if (moment > now_) now_ = moment;
}

void LoggingSpeaker::Tone(double frequency_hz, Clock::Duration sounding) {
  // Kept sounds carry the time since the start, log lines the time of day.
  if (keep_) sounds_.push_back({clock_.Now(), frequency_hz, sounding});
  if (log_ == nullptr) return;
  char frequency[32];
  std::snprintf(frequency, sizeof frequency, "%.2f", frequency_hz);
  *log_ << "sound t=" << FormatSeconds(clock_.SinceMidnight(), 3) << " tone " << frequency << ' '
        << FormatSeconds(sounding, 3) << '\n';
}

void LoggingSpeaker::Bell() {
  if (keep_) sounds_.push_back({clock_.Now(), kBellFrequencyHz, kBellLength});
  if (log_ != nullptr) *log_ << "sound t=" << FormatSeconds(clock_.SinceMidnight(), 3) << " bell\n";
}

HeadlessMachine::HeadlessMachine(std::vector<ScriptStep> script, HeadlessOptions options,
                                 std::ostream& out, Drives drives)
    : options_(options),
      out_(out),
      script_(std::move(script)),
      clock_(options.start_since_midnight),
      speaker_(clock_, options.sound ? &out : nullptr, options.keep_sounds),
      drives_(std::move(drives)),
      machine_{screen_, *this, clock_, speaker_, drives_} {}

std::string HeadlessMachine::Heading(std::string_view what) const {
  return std::string(what) + " t=" + FormatSeconds(clock_.SinceMidnight(), 2);
}

void HeadlessMachine::TakeSnaps() {
  // Afterwards next_ stands at a key or at the end, which lets PollKey take a Key from the step
  // unchecked.
  while (next_ < script_.size() && std::holds_alternative<Snap>(script_[next_])) {
    ++next_;
    WriteSnapshot(out_, Heading("--- snap " + std::to_string(++snaps_)) + " waiting for a key",
                  screen_, options_.attributes);
    if (observer_) observer_("snap-" + std::to_string(snaps_), screen_, clock_.Now());
  }
}

Key HeadlessMachine::WaitKey() {
  // Nothing can arrive later than the script, so no key now means the input has ended.
  if (auto key = PollKey()) return *key;
  throw MachineHalt(MachineHalt::kInputEnded);
}

std::optional<Key> HeadlessMachine::PollKey() {
  screen_.Shown();
  TakeSnaps();
  if (next_ == script_.size()) return std::nullopt;
  return std::get<Key>(script_[next_++]);
}

void HeadlessMachine::WriteEnd(std::string_view how) {
  WriteSnapshot(out_, Heading("--- end") + " " + std::string(how), screen_, options_.attributes);
  if (observer_) observer_("end", screen_, clock_.Now());
}

}  // namespace kavelorn::platform::headless
