// The sound on Windows, through waveOut: four short buffers of the square waves, refilled by a
// thread as the device plays them. Without a device the speaker is silent but for the
// console's bell, which it rings for the bell and for a sound that answers a mistake. Timing
// never waits on audio: tones are handed to the thread, which renders them as they come.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/DeviceSpeaker.h"
#include "platform/Machine.h"
#include "platform/audio/PendingTones.h"
#include "platform/audio/SquareWave.h"

namespace kavelorn::platform::windows {

class WaveOutSpeaker : public DeviceSpeaker {
 public:
  explicit WaveOutSpeaker(std::function<void()> ring_bell);
  ~WaveOutSpeaker() override;
  WaveOutSpeaker(const WaveOutSpeaker&) = delete;
  WaveOutSpeaker& operator=(const WaveOutSpeaker&) = delete;

  bool audible() const { return device_ != nullptr; }
  void Tone(double frequency_hz, Clock::Duration sounding) override;

 protected:
  bool sounds() override { return audible(); }

 private:
  static constexpr int kBuffers = 4;
  static constexpr int kBufferSamples = 512;

  void Refill();

  HWAVEOUT device_ = nullptr;
  HANDLE done_ = nullptr;  // signalled by the device as it finishes a buffer
  std::array<std::vector<std::int16_t>, kBuffers> samples_;
  std::array<WAVEHDR, kBuffers> headers_{};
  audio::PendingTones tones_;
  std::unique_ptr<audio::SquareWave> wave_;
  std::atomic<bool> stopping_{false};
  std::thread refiller_;
};

}  // namespace kavelorn::platform::windows
