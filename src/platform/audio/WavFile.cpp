/*
 * Renders a list of timed tones through one SquareWave into memory, then writes the samples behind
 * a WAV header. RenderSounds walks the events in their given order, rendering up to each start
 * before the wave is switched to the new tone.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <fstream>

#include "platform/audio/SquareWave.h"

namespace kavelorn::platform::audio {
namespace {

std::int64_t SampleAt(Clock::Duration time, int sample_rate_hz) {
  // Times count microseconds: 500,000 at 44100 Hz is sample 22050, any fraction cut off.
  return time.count() * sample_rate_hz / 1'000'000;
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xFF));
}

}  // namespace

std::vector<std::int16_t> RenderSounds(const std::vector<SoundEvent>& events, int sample_rate_hz) {
  std::int64_t end = 0;
  for (const auto& event : events) {
    end = std::max(end, SampleAt(event.start + event.sounding, sample_rate_hz));
  }
  // The extra hundredth of a second, 441 samples at 44100 Hz, leaves room for the wave's 2 ms fall
  // after the last tone.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(end + sample_rate_hz / 100));
  SquareWave wave(sample_rate_hz);
  std::int64_t done = 0;
  const auto render_to = [&](std::int64_t sample) {
    wave.Render(std::span(samples).subspan(static_cast<std::size_t>(done),
                                           static_cast<std::size_t>(sample - done)));
    done = sample;
  };
  for (const auto& event : events) {
    // An event that starts before what is already rendered begins at done instead; otherwise
    // sample - done would go negative and wrap to a huge length.
    render_to(std::clamp(SampleAt(event.start, sample_rate_hz), done,
                         static_cast<std::int64_t>(samples.size())));
    wave.Start(event.frequency_hz, SampleAt(event.sounding, sample_rate_hz));
  }
  render_to(static_cast<std::int64_t>(samples.size()));
  return samples;
}

bool WriteWav(const std::filesystem::path& path, const std::vector<SoundEvent>& events) {
  const std::vector<std::int16_t> samples = RenderSounds(events, kWavSampleRateHz);
  std::ofstream out(path, std::ios::binary);
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The 36 bytes are the rest of the header after this field: 4 for WAVE, 24 for the format chunk,
  // 8 for the data chunk's head.
  PutLittleEndian(out, 36 + data_bytes, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);  // the format chunk's size
  PutLittleEndian(out, 1, 2);   // PCM
  PutLittleEndian(out, 1, 2);   // mono
  PutLittleEndian(out, kWavSampleRateHz, 4);
  PutLittleEndian(out, kWavSampleRateHz * 2, 4);  // bytes a second
  PutLittleEndian(out, 2, 2);                     // bytes a sample
  PutLittleEndian(out, 16, 2);                    // bits a sample
  out.write("data", 4);
  PutLittleEndian(out, data_bytes, 4);
  for (const std::int16_t sample : samples)
    PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
  // Closing flushes the buffered bytes, so a write that fails only now still makes the result
  // false.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace kavelorn::platform::audio
