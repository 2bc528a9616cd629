#include "platform/audio/SdlSpeaker.h"

#include <SDL.h>

#include <span>

namespace kavelorn::platform::audio {
namespace {

constexpr int kSampleRateHz = 48000;
// About 10 ms a buffer: short enough that a tone starts when it is asked for.
constexpr Uint16 kBufferSamples = 512;
// How often an open device is looked at: whether it went away, or may close.
constexpr std::chrono::milliseconds kLookTime{250};

std::chrono::steady_clock::rep SteadyNow() {
  return std::chrono::steady_clock::now().time_since_epoch().count();
}

}  // namespace

SdlSpeaker::SdlSpeaker(std::function<void()> ring_bell, std::chrono::milliseconds idle_time)
    : DeviceSpeaker(std::move(ring_bell)), idle_time_(idle_time), thread_([this] { Run(); }) {}

SdlSpeaker::~SdlSpeaker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SdlSpeaker::Run() {
  // Without this SDL takes over SIGINT and SIGTERM, and they would no longer end the program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  std::unique_lock lock(mutex_);
  device_ = started && OpenDevice() ? Device::kOpen : Device::kNone;
  changed_.notify_all();
  while (!stopping_) {
    if (device_ == Device::kOpen) {
      changed_.wait_for(lock, kLookTime, [this] { return stopping_; });
      if (device_id_ != 0 && SDL_GetAudioDeviceStatus(device_id_) == SDL_AUDIO_STOPPED) {
        CloseDevice();
        device_ = Device::kNone;
      } else if (Silent()) {
        CloseDevice();
        device_ = Device::kClosed;
      }
    } else if (device_ == Device::kClosed) {
      changed_.wait(lock, [this] { return stopping_ || wanted_; });
      if (stopping_) break;
      wanted_ = false;
      device_ = OpenDevice() ? Device::kOpen : Device::kNone;
    } else {
      changed_.wait(lock, [this] { return stopping_; });
    }
  }
  if (device_ == Device::kOpen) CloseDevice();
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // What SDL kept for this thread (its error message): SDL does not free it for threads it did
  // not start.
  SDL_TLSCleanup();
}

bool SdlSpeaker::OpenDevice() {
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRateHz;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = &SdlSpeaker::Fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  device_id_ =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_id_ == 0) return false;
  if (!wave_ || wave_->sample_rate_hz() != obtained.freq) {
    wave_ = std::make_unique<SquareWave>(obtained.freq);
  }
  last_sound_ = SteadyNow();
  SDL_PauseAudioDevice(device_id_, 0);
  return true;
}

void SdlSpeaker::CloseDevice() {
  SDL_CloseAudioDevice(device_id_);
  device_id_ = 0;
}

bool SdlSpeaker::Silent() const {
  const auto idle = std::chrono::duration_cast<std::chrono::steady_clock::duration>(idle_time_);
  return SteadyNow() - last_sound_.load() > idle.count();
}

SdlSpeaker::Device SdlSpeaker::State() {
  const std::lock_guard lock(mutex_);
  return device_;
}

bool SdlSpeaker::audible() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return device_ != Device::kStarting; });
  return device_ != Device::kNone;
}

bool SdlSpeaker::open() {
  return State() == Device::kOpen;
}

void SdlSpeaker::Tone(double frequency_hz, Clock::Duration sounding) {
  {
    const std::lock_guard lock(mutex_);
    if (device_ == Device::kNone) return;
    // Kept until the device takes it: a tone asked for while the audio starts, or while the
    // device opens, sounds as soon as it can.
    tones_.Add(frequency_hz, sounding);
    last_sound_ = SteadyNow() +
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(sounding).count();
    if (device_ != Device::kClosed) return;
    wanted_ = true;
  }
  changed_.notify_all();
}

void SdlSpeaker::Fill(void* speaker, unsigned char* stream, int bytes) {
  auto& self = *static_cast<SdlSpeaker*>(speaker);
  self.tones_.Render(*self.wave_,
                     std::span(reinterpret_cast<std::int16_t*>(stream),
                               static_cast<std::size_t>(bytes) / sizeof(std::int16_t)),
                     kBufferSamples);
}

}  // namespace kavelorn::platform::audio
