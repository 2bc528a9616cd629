// The real sound, through SDL's audio subsystem alone. The device is opened once; without one,
// or once it goes away, the speaker is silent but for the presentation's own bell, which it
// rings for the bell and for a sound that answers a mistake. Timing never waits on audio: tones
// are handed to the audio thread, which renders them as they come.
#pragma once

#include <functional>
#include <memory>

#include "platform/Machine.h"
#include "platform/audio/PendingTones.h"
#include "platform/audio/SquareWave.h"

namespace kavelorn::platform::audio {

class SdlSpeaker : public Speaker {
 public:
  // ring_bell is the presentation's bell, for when nothing can sound.
  explicit SdlSpeaker(std::function<void()> ring_bell);
  ~SdlSpeaker() override;
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  // Whether sound reaches a device.
  bool audible() const { return device_ != 0; }
  void Tone(double frequency_hz, Clock::Duration sounding) override;
  void Bell() override;
  void Alert() override;

 private:
  static void Fill(void* speaker, unsigned char* stream, int bytes);
  // Whether the device is there; one that went away is closed.
  bool Sounding();
  void Close();

  std::function<void()> ring_bell_;
  std::uint32_t device_ = 0;
  PendingTones tones_;
  std::unique_ptr<SquareWave> wave_;
};

}  // namespace kavelorn::platform::audio
