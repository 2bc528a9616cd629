// The web page's sound: every tone handed to WebAudio with the moment it starts on the
// program's clock, which the page maps onto the audio clock, so tones keep their spacing
// however late the page takes them.
#pragma once

#include "platform/Machine.h"

namespace kavelorn::platform::browser {

class BrowserSpeaker : public Speaker {
 public:
  explicit BrowserSpeaker(Clock& clock) : clock_(clock) {}
  void Tone(double frequency_hz, Clock::Duration sounding) override;
  void Bell() override { Tone(kBellFrequencyHz, kBellLength); }
  // The page sounds every mistake's tones itself.
  void Alert() override {}

 private:
  Clock& clock_;
};

}  // namespace kavelorn::platform::browser
