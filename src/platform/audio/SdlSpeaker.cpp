#include "platform/audio/SdlSpeaker.h"

#include <SDL.h>

#include <span>

namespace kavelorn::platform::audio {
namespace {

constexpr int kSampleRateHz = 48000;
// About 10 ms a buffer: short enough that a tone starts when it is asked for.
constexpr Uint16 kBufferSamples = 512;

}  // namespace

SdlSpeaker::SdlSpeaker(std::function<void()> ring_bell) : ring_bell_(std::move(ring_bell)) {
  // Without this SDL takes over SIGINT and SIGTERM, and they would no longer end the program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRateHz;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = &SdlSpeaker::Fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  wave_ = std::make_unique<SquareWave>(obtained.freq);
  SDL_PauseAudioDevice(device_, 0);
}

SdlSpeaker::~SdlSpeaker() {
  Close();
}

void SdlSpeaker::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

bool SdlSpeaker::Sounding() {
  if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) Close();
  return device_ != 0;
}

void SdlSpeaker::Tone(double frequency_hz, Clock::Duration sounding) {
  if (Sounding()) tones_.Add(frequency_hz, sounding);
}

void SdlSpeaker::Bell() {
  if (!Sounding()) return ring_bell_();
  Tone(kBellFrequencyHz, kBellLength);
}

void SdlSpeaker::Alert() {
  if (!Sounding()) ring_bell_();
}

void SdlSpeaker::Fill(void* speaker, unsigned char* stream, int bytes) {
  auto& self = *static_cast<SdlSpeaker*>(speaker);
  self.tones_.Render(*self.wave_,
                     std::span(reinterpret_cast<std::int16_t*>(stream),
                               static_cast<std::size_t>(bytes) / sizeof(std::int16_t)),
                     kBufferSamples);
}

}  // namespace kavelorn::platform::audio
