/*
 * Keeps the wave device fed from a ring of buffers. The constructor queues them all as silence,
 * and from then on each one the device finishes signals done_, which wakes Refill to render
 * pending tones into it and queue it again. Tone only adds to tones_, and does nothing without a
 * device.
 */
#include "platform/windows/WaveOutSpeaker.h"

namespace kavelorn::platform::windows {
namespace {

constexpr DWORD kSampleRateHz = 48000;

}  // namespace

WaveOutSpeaker::WaveOutSpeaker(std::function<void()> ring_bell)
    : DeviceSpeaker(std::move(ring_bell)) {
  done_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 1;
  format.nSamplesPerSec = kSampleRateHz;
  format.wBitsPerSample = 16;
  format.nBlockAlign = 2;
  format.nAvgBytesPerSec = kSampleRateHz * 2;
  if (done_ == nullptr ||
      waveOutOpen(&device_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(done_), 0,
                  CALLBACK_EVENT) != MMSYSERR_NOERROR) {
    device_ = nullptr;
    return;
  }
  wave_ = std::make_unique<audio::SquareWave>(static_cast<int>(kSampleRateHz));
  // At 48000 Hz, 512 samples last about 10.7 ms, so the four buffers hold about 43 ms of sound.
  for (int i = 0; i < kBuffers; ++i) {
    samples_[i].assign(kBufferSamples, 0);
    headers_[i].lpData = reinterpret_cast<LPSTR>(samples_[i].data());
    headers_[i].dwBufferLength = kBufferSamples * sizeof(std::int16_t);
    waveOutPrepareHeader(device_, &headers_[i], sizeof(WAVEHDR));
    waveOutWrite(device_, &headers_[i], sizeof(WAVEHDR));
  }
  refiller_ = std::thread([this] { Refill(); });
}

WaveOutSpeaker::~WaveOutSpeaker() {
  if (device_ != nullptr) {
    // The flag goes up before the event, so the thread wakes to see it. It must be joined before
    // the reset, or it could queue buffers again while they are being unprepared.
    stopping_ = true;
    SetEvent(done_);
    refiller_.join();
    waveOutReset(device_);
    for (WAVEHDR& header : headers_) waveOutUnprepareHeader(device_, &header, sizeof(WAVEHDR));
    waveOutClose(device_);
  }
  if (done_ != nullptr) CloseHandle(done_);
}

void WaveOutSpeaker::Refill() {
  while (!stopping_) {
    WaitForSingleObject(done_, INFINITE);
    for (int i = 0; i < kBuffers && !stopping_; ++i) {
      // Several buffers may finish behind one signal, so each wake checks them all and skips those
      // still queued.
      if ((headers_[i].dwFlags & WHDR_DONE) == 0) continue;
      tones_.Render(*wave_, samples_[i], kBufferSamples);
      waveOutWrite(device_, &headers_[i], sizeof(WAVEHDR));
    }
  }
}

void WaveOutSpeaker::Tone(double frequency_hz, Clock::Duration sounding) {
  if (audible()) tones_.Add(frequency_hz, sounding);
}

}  // namespace kavelorn::platform::windows
