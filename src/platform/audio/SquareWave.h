// A PC loudspeaker's sound: one square wave at a time, at the frequency the PC's timer gives
// for the wanted one, from a phase accumulator, with soft edges so tones start and stop
// without clicks.
#pragma once

#include <cstdint>
#include <span>

namespace kavelorn::platform::audio {

// The PC timer divided 1193182 Hz by a whole number; this is the frequency a wanted one became.
double PcTimerFrequency(double frequency_hz);

class SquareWave {
 public:
  explicit SquareWave(int sample_rate_hz) : sample_rate_hz_(sample_rate_hz) {}

  // Starts a tone for a number of samples; it replaces the one sounding, whose phase it takes
  // over, so one tone runs into the next without a break.
  void Start(double frequency_hz, std::int64_t samples);
  void Render(std::span<std::int16_t> out);
  int sample_rate_hz() const { return sample_rate_hz_; }

 private:
  int sample_rate_hz_;
  double phase_ = 0;       // 0 to 1, the part of the wave's cycle reached
  double step_ = 0;        // phase per sample
  std::int64_t left_ = 0;  // samples the tone still sounds
  double level_ = 0;       // the envelope, 0 (silent) to 1
  double smoothed_ = 0;    // the output after the edge-softening filter
};

}  // namespace kavelorn::platform::audio
