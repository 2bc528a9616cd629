// The web page's sound: every tone handed to WebAudio with the moment it starts on the
// program's clock, which the page maps onto the audio clock, so tones keep their spacing
// however late the page takes them.
#pragma once

#include <functional>

#include "platform/Machine.h"

namespace kavelorn::platform::browser {

class BrowserSpeaker : public Speaker {
 public:
  // starts_at tells the moment a tone asked for now was meant to start.
  explicit BrowserSpeaker(std::function<Clock::Duration()> starts_at)
      : starts_at_(std::move(starts_at)) {}
  void Tone(double frequency_hz, Clock::Duration sounding) override;
  void Bell() override { Tone(kBellFrequencyHz, kBellLength); }
  // The page sounds every mistake's tones itself.
  void Alert() override {}

 private:
  std::function<Clock::Duration()> starts_at_;
};

}  // namespace kavelorn::platform::browser
