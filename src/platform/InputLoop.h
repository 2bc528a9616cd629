// The machine's input, one loop under every presentation that has a keyboard: the keys typed
// ahead (15 at most, one bell for a burst that did not fit), pasted text taken whole, the waits
// with their deadlines, the halt, and when the speaker starts. It is the machine's keyboard,
// clock and speaker; the presentation below it only shows frames and waits for what arrives.
//
// A paste is taken as fast as the screen can take it: its first mistake sounds as a typed one
// does, and the later ones are silent and the waits that answer them take no time (the
// program's clock is moved on instead). A key typed while a paste is taken drops its rest.
#pragma once

#include <deque>
#include <optional>

#include "platform/Frontend.h"
#include "platform/LaterSpeaker.h"
#include "platform/Machine.h"
#include "platform/TypeAhead.h"

namespace kavelorn::platform {

class InputLoop : public Keyboard, public Clock, public Speaker {
 public:
  enum class SpeakerStart {
    kAfterFirstFrame,  // so that making it never holds the first frame back
    kAtFirstInput,     // a web page may sound only once the player did something
  };
  // How often a paste being taken lets the presentation look for typing (and show itself).
  static constexpr Duration kLookDuringPaste = std::chrono::milliseconds(20);

  // clock is the presentation's own: its waits are measured on it.
  InputLoop(Frontend& frontend, Clock& clock, LaterSpeaker::Maker make_speaker,
            SpeakerStart start = SpeakerStart::kAfterFirstFrame);

  // Shows the frame (the machine's screen presents through this).
  void Present();

  Key WaitKey() override;
  std::optional<Key> PollKey() override;

  double SecondsSinceMidnight() override;
  Duration Now() override;
  void SleepUntil(Duration moment) override;

  void Tone(double frequency_hz, Duration sounding) override;
  void Bell() override;
  void Alert() override;

 private:
  // Waits on the presentation's clock until the moment (none: without end) and takes in what
  // arrived.
  void Wait(std::optional<Duration> until);
  void Take(const Arrivals& arrivals);
  void TakePaste(const Paste& paste);
  // The next pasted key when nothing typed comes first.
  std::optional<Key> TakePasted();
  std::optional<Key> TakeKey();
  // Whether the mistake a sound answers is silent: a pasted key's, after the paste's first.
  bool Hushes();

  Frontend& frontend_;
  Clock& clock_;
  LaterSpeaker speaker_;
  SpeakerStart start_;
  TypeAhead typed_;
  std::deque<Key> pasted_;
  bool from_paste_ = false;     // the key last taken was pasted
  bool paste_sounded_ = false;  // the paste being taken made a mistake, which sounded
  bool hushed_ = false;         // answering a later mistake of a paste: silent, and no waits
  Duration skipped_{0};         // how far the program's clock is ahead of the presentation's
  Duration looked_{0};          // when the presentation last looked for input
};

}  // namespace kavelorn::platform
