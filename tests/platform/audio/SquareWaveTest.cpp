/*
 * Renders square waves into a sample buffer and measures pitch, loudness and jumps there, with no
 * sound device involved. The WAV test writes a file from a list of timed sounds, reads it back as
 * bytes and turns what follows the header into samples. Both then judge pitch with the same
 * zero-crossing counter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/audio/SquareWave.h"
#include "platform/audio/WavFile.h"
#include "support/TestMachine.h"

namespace kavelorn::platform::audio {
namespace {

using std::chrono::milliseconds;

// Rising zero crossings a second, measured from the samples.
double MeasuredFrequency(std::span<const std::int16_t> samples, int sample_rate_hz) {
  int crossings = 0;
  // One full cycle goes from below zero to zero or above once, so silence counts nothing. The loop
  // starts at 1 because each sample is compared with the one before it.
  for (std::size_t i = 1; i < samples.size(); ++i)
    crossings += samples[i - 1] < 0 && samples[i] >= 0;
  return crossings * static_cast<double>(sample_rate_hz) / static_cast<double>(samples.size());
}

TEST(SquareWave, ThePcTimersFrequencies) {
  // The divisor is rounded to the nearest whole number: 1193182 / 440 is 2711.8, so 2712. For 10
  // Hz it would be 119318, so it stops at 65535.
  EXPECT_NEAR(PcTimerFrequency(440), 1193182.0 / 2712, 1e-9);
  EXPECT_NEAR(PcTimerFrequency(524), 1193182.0 / 2277, 1e-9);
  EXPECT_NEAR(PcTimerFrequency(10), 1193182.0 / 65535, 1e-9) << "the divisor has 16 bits";
}

TEST(SquareWave, PitchVolumeAndSoftEdges) {
  SquareWave wave(44100);
  wave.Start(440, 44100);
  std::vector<std::int16_t> samples(44100 + 4410);
  wave.Render(samples);
  const std::span tone(samples.data(), 44100);
  EXPECT_NEAR(MeasuredFrequency(tone, 44100), 440, 1.0);
  const auto loudest = *std::max_element(tone.begin(), tone.end());
  EXPECT_NEAR(loudest, 0.25 * 32767, 0.03 * 32767) << "a moderate volume";
  EXPECT_LT(std::abs(samples[0]), 400) << "the tone fades in, no click";
  EXPECT_EQ(samples.back(), 0) << "and fades out to silence";
  for (std::size_t i = 1; i < samples.size(); ++i) {
    // The limit is about 9830. A bare edge from -8192 to 8192 would jump 16384, so edges must be
    // spread over several samples.
    ASSERT_LT(std::abs(samples[i] - samples[i - 1]), 0.6 * 32767 * 0.25 * 2) << i;
  }
}

TEST(SquareWave, ATonePassesIntoTheNextWithoutABreak) {
  SquareWave wave(44100);
  std::vector<std::int16_t> samples(4410);
  wave.Start(440, 2205);
  wave.Render(std::span(samples).first(2205));
  wave.Start(660, 2205);
  wave.Render(std::span(samples).subspan(2205));
  int loud = 0;
  // Ten samples lie on each side of the joint, so more than ten loud ones need both tones.
  for (int i = 2195; i < 2215; ++i) loud += std::abs(samples[i]) > 4000;
  EXPECT_GT(loud, 10) << "no fade between legato notes";
}

TEST(WavFile, SoundsAtTheirTimesWithTheRightPitchAndLength) {
  const std::vector<SoundEvent> events = {
      {milliseconds(0), 524, milliseconds(220)},
      {milliseconds(500), 640, milliseconds(330)},
  };
  testing::TemporaryFolder folder;
  const auto path = folder.path / "out.wav";
  ASSERT_TRUE(WriteWav(path, events));
  const std::string bytes = testing::ReadWholeFile(path);
  // The size is unsigned: without this check a short file would make size() - 44 wrap to a huge
  // count.
  ASSERT_GE(bytes.size(), 44u);
  EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
  EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
  std::vector<std::int16_t> samples((bytes.size() - 44) / 2);
  std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
  const double seconds = static_cast<double>(samples.size()) / kWavSampleRateHz;
  EXPECT_NEAR(seconds, 0.83, 0.02) << "until the last sound has ended";
  const auto at = [&](double from, double to) {
    return std::span<const std::int16_t>(samples).subspan(
        static_cast<std::size_t>(from * kWavSampleRateHz),
        static_cast<std::size_t>((to - from) * kWavSampleRateHz));
  };
  // In a window of 0.2 s one crossing more or less is 5 Hz, hence the tolerance of 6.
  EXPECT_NEAR(MeasuredFrequency(at(0.01, 0.21), kWavSampleRateHz), 524, 6);
  EXPECT_NEAR(MeasuredFrequency(at(0.51, 0.82), kWavSampleRateHz), 640, 6);
  const auto gap = at(0.23, 0.49);
  EXPECT_TRUE(std::all_of(gap.begin(), gap.end(), [](std::int16_t s) { return s == 0; }))
      << "silence between the sounds";
}

}  // namespace
}  // namespace kavelorn::platform::audio
