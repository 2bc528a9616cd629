// The tone generator and the music player. Every sound waits for the one before it to end;
// a tone then starts and returns, a foreground music string returns when it has sounded, a
// background one at once, its notes started as their time comes while the program waits here.
#pragma once

#include <deque>
#include <string_view>

#include "platform/Machine.h"
#include "runtime/Music.h"
#include "runtime/MusicMemo.h"

namespace kavelorn::runtime {

class Sound {
 public:
  using Duration = platform::Clock::Duration;

  explicit Sound(platform::Machine& machine) : clock_(machine.clock), speaker_(machine.speaker) {}

  // A tone of frequency 37-32767 Hz for ticks 0-65535 clock ticks (18.2 a second); others are
  // Illegal function call.
  void Tone(double frequency_hz, double ticks);
  void Play(std::string_view music);
  // Waits until no background music is left.
  void AwaitEmptyQueue();
  // The bell: a short high tone.
  void Bell();
  // The sound played next answers a mistake of the player's (the speaker is told as it starts).
  void AnswerMistake() { alert_next_ = true; }

 private:
  struct Scheduled {
    Duration start;
    MusicEvent event;
  };
  // Starts the background notes whose time has come.
  void StartDue();
  // Waits until the moment, starting background notes on time meanwhile.
  void WaitUntil(Duration moment);
  // When the next sound may begin.
  Duration NextStart();
  // Hands one tone to the speaker, with the alert it is owed.
  void Start(double frequency_hz, Duration sounding);

  platform::Clock& clock_;
  platform::Speaker& speaker_;
  MusicState state_;
  MusicMemo memo_;
  std::deque<Scheduled> queue_;
  Duration busy_until_{0};
  bool alert_next_ = false;
};

}  // namespace kavelorn::runtime
