// Tones the program asks for, handed to the thread that renders them into the sound device's
// buffers.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/Machine.h"
#include "platform/audio/SquareWave.h"

namespace kavelorn::platform::audio {

class PendingTones {
 public:
  void Add(double frequency_hz, Clock::Duration sounding) {
    const std::lock_guard lock(mutex_);
    starts_.push_back({frequency_hz, sounding});
  }

  // Starts the tones asked for since the last buffer and renders the next one. A tone reaches
  // this thread up to one buffer after it was asked for, so it sounds one buffer longer: a note
  // that follows at once, as in legato, then joins it without a break.
  void Render(SquareWave& wave, std::span<std::int16_t> out, std::int64_t buffer_samples) {
    const std::lock_guard lock(mutex_);
    for (const Start& start : starts_) {
      const auto samples = start.sounding.count() * wave.sample_rate_hz() / 1'000'000;
      wave.Start(start.frequency_hz, samples + buffer_samples);
    }
    starts_.clear();
    wave.Render(out);
  }

 private:
  struct Start {
    double frequency_hz;
    Clock::Duration sounding;
  };
  std::mutex mutex_;
  std::vector<Start> starts_;  // handed over, not yet begun
};

}  // namespace kavelorn::platform::audio
