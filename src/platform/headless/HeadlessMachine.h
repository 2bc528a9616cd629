// The headless machine: a virtual screen, a keyboard that types a key script, a virtual clock
// that moves only while the program waits on it, and a speaker that logs what it sounds.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Machine.h"
#include "platform/headless/KeyScript.h"

namespace kavelorn::platform::headless {

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(Duration start_since_midnight) : start_(start_since_midnight) {}
  double SecondsSinceMidnight() override;
  Duration Now() override { return now_; }
  void SleepUntil(Duration moment) override;
  // The exact time of day, for logs.
  Duration SinceMidnight() const;

 private:
  Duration start_;
  Duration now_{0};
};

// Told of the screen whenever a terminal would show it: at every frame the program presents,
// and whenever it asks for a key.
using FrameObserver = std::function<void(const Screen& screen)>;

class VirtualScreen : public Screen {
 public:
  void Present() override {
    ++frames_;
    Shown();
  }
  long frames() const { return frames_; }
  void ObserveFrames(FrameObserver observer) { observer_ = std::move(observer); }
  // The screen is shown as it is now.
  void Shown() const {
    if (observer_) observer_(*this);
  }

 private:
  long frames_ = 0;
  FrameObserver observer_;
};

// Keeps every sound unless told not to, and logs it to log unless that is null.
class LoggingSpeaker : public Speaker {
 public:
  LoggingSpeaker(VirtualClock& clock, std::ostream* log, bool keep)
      : clock_(clock), log_(log), keep_(keep) {}
  void Tone(double frequency_hz, Clock::Duration sounding) override;
  void Bell() override;
  // Kept, but not logged: the log shows what sounds.
  void Alert() override { alerts_.push_back(clock_.Now()); }
  const std::vector<SoundEvent>& sounds() const { return sounds_; }
  const std::vector<Clock::Duration>& alerts() const { return alerts_; }

 private:
  VirtualClock& clock_;
  std::ostream* log_;
  bool keep_;
  std::vector<SoundEvent> sounds_;
  std::vector<Clock::Duration> alerts_;
};

// Told of every snapshot as it is taken: its name ("snap-1" ..., "end"), the screen, and the
// virtual clock's time since the machine started.
using SnapshotObserver =
    std::function<void(const std::string& name, const Screen& screen, Clock::Duration now)>;

struct HeadlessOptions {
  bool attributes = false;  // snapshots also show the attribute of every cell
  bool sound = false;       // every sound is logged as it starts
  bool keep_sounds = true;  // every sound is kept, for a recording of them (speaker().sounds())
  Clock::Duration start_since_midnight = std::chrono::hours(12);
};

class HeadlessMachine : public Keyboard {
 public:
  HeadlessMachine(std::vector<ScriptStep> script, HeadlessOptions options, std::ostream& out,
                  Drives drives);

  Machine& machine() { return machine_; }
  VirtualScreen& screen() { return screen_; }
  const VirtualScreen& screen() const { return screen_; }
  VirtualClock& clock() { return clock_; }
  const LoggingSpeaker& speaker() const { return speaker_; }

  // Types the script's next key; at its end the machine halts the program.
  Key WaitKey() override;
  std::optional<Key> PollKey() override;

  // The closing snapshot: "--- end t=... " and how the run ended.
  void WriteEnd(std::string_view how);
  void ObserveSnapshots(SnapshotObserver observer) { observer_ = std::move(observer); }

 private:
  // Takes the snapshots the script asks for before its next key.
  void TakeSnaps();
  std::string Heading(std::string_view what) const;

  HeadlessOptions options_;
  std::ostream& out_;
  std::vector<ScriptStep> script_;
  std::size_t next_ = 0;  // the step typed next
  int snaps_ = 0;
  VirtualScreen screen_;
  VirtualClock clock_;
  LoggingSpeaker speaker_;
  Drives drives_;
  Machine machine_;
  SnapshotObserver observer_;
};

}  // namespace kavelorn::platform::headless
