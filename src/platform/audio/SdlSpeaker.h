// The real sound, through SDL's audio subsystem alone. The device is opened once; without one,
// or once it goes away, the speaker is silent. Timing never waits on audio: tones are handed to
// the audio thread, which renders them as they come.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/Machine.h"
#include "platform/audio/SquareWave.h"

namespace kavelorn::platform::audio {

class SdlSpeaker : public Speaker {
 public:
  SdlSpeaker();
  ~SdlSpeaker() override;
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  // Whether sound reaches a device.
  bool audible() const { return device_ != 0; }
  void Tone(double frequency_hz, Clock::Duration sounding) override;
  void Bell() override;

 private:
  struct Start {
    double frequency_hz;
    Clock::Duration sounding;
  };
  static void Fill(void* speaker, unsigned char* stream, int bytes);
  void Close();

  std::uint32_t device_ = 0;
  std::mutex mutex_;
  std::vector<Start> starts_;  // handed over, not yet begun
  std::unique_ptr<SquareWave> wave_;
};

}  // namespace kavelorn::platform::audio
