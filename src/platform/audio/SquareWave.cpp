#include "platform/audio/SquareWave.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kavelorn::platform::audio {
namespace {

constexpr double kPcTimerHz = 1193182.0;
// A moderate volume: a quarter of a sample's full scale.
constexpr double kAmplitude = 0.25 * std::numeric_limits<std::int16_t>::max();
// The envelope rises and falls over about 2 ms.
constexpr double kEdgeSeconds = 0.002;
// The edges of the wave are softened by a one-pole low-pass at about 6 kHz.
constexpr double kSofteningHz = 6000.0;

}  // namespace

double PcTimerFrequency(double frequency_hz) {
  const double divisor = std::clamp(std::round(kPcTimerHz / frequency_hz), 1.0, 65535.0);
  return kPcTimerHz / divisor;
}

void SquareWave::Start(double frequency_hz, std::int64_t samples) {
  step_ = PcTimerFrequency(frequency_hz) / sample_rate_hz_;
  left_ = samples;
}

void SquareWave::Render(std::span<std::int16_t> out) {
  const double edge_step = 1.0 / (kEdgeSeconds * sample_rate_hz_);
  const double softening = 1.0 - std::exp(-2.0 * std::numbers::pi * kSofteningHz / sample_rate_hz_);
  for (std::int16_t& sample : out) {
    const bool sounding = left_ > 0;
    if (sounding) --left_;
    level_ = sounding ? std::min(level_ + edge_step, 1.0) : std::max(level_ - edge_step, 0.0);
    const double square = phase_ < 0.5 ? 1.0 : -1.0;
    if (level_ > 0) phase_ = std::fmod(phase_ + step_, 1.0);
    smoothed_ += softening * (square * level_ - smoothed_);
    sample = static_cast<std::int16_t>(std::lround(smoothed_ * kAmplitude));
  }
}

}  // namespace kavelorn::platform::audio
