// Everything a speaker sounded, rendered as a mono 16-bit WAV file.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/Machine.h"

namespace kavelorn::platform::audio {

inline constexpr int kWavSampleRateHz = 44100;

// The samples of the sounds, from time 0 until the last one has faded.
std::vector<std::int16_t> RenderSounds(const std::vector<SoundEvent>& events, int sample_rate_hz);

// Writes the sounds as a WAV file; false when it cannot be written.
bool WriteWav(const std::filesystem::path& path, const std::vector<SoundEvent>& events);

}  // namespace kavelorn::platform::audio
