// The real sound, through SDL's audio subsystem alone. A thread of the speaker's own starts the
// audio (probing the sound servers takes a while) so the program draws at once, and opens the
// device only while something sounds: a second after the last sound it is closed, so waiting
// wakes nothing. Without a device, or once it goes away, the speaker is silent but for the
// presentation's own bell, which it rings for the bell and for a sound that answers a mistake.
// Timing never waits on audio: tones are handed to the audio thread, which renders them as they
// come.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/DeviceSpeaker.h"
#include "platform/Machine.h"
#include "platform/audio/PendingTones.h"
#include "platform/audio/SquareWave.h"

namespace kavelorn::platform::audio {

class SdlSpeaker : public DeviceSpeaker {
 public:
  // How long the device stays open after the last sound.
  static constexpr std::chrono::milliseconds kIdleTime{1000};

  // ring_bell is the presentation's bell, for when nothing can sound; idle_time how long the
  // device stays open after the last sound.
  explicit SdlSpeaker(std::function<void()> ring_bell,
                      std::chrono::milliseconds idle_time = kIdleTime);
  ~SdlSpeaker() override;
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  // Whether sound reaches a device; waits until the start-up has found out. SDL starts one
  // part at a time: whoever starts another part of it (the window's video) asks this first.
  bool audible();
  // Whether the device is open now.
  bool open();
  void Tone(double frequency_hz, Clock::Duration sounding) override;

 protected:
  bool sounds() override { return State() != Device::kNone; }

 private:
  enum class Device {
    kStarting,  // the audio is being started
    kClosed,    // there is one, closed while nothing sounds
    kOpen,
    kNone,  // none, or it went away
  };

  // The speaker's thread: starts the audio, then opens and closes the device as tones come
  // and end.
  void Run();
  bool OpenDevice();
  void CloseDevice();
  bool Silent() const;
  Device State();
  static void Fill(void* speaker, unsigned char* stream, int bytes);

  const std::chrono::milliseconds idle_time_;
  std::mutex mutex_;
  std::condition_variable changed_;
  Device device_ = Device::kStarting;
  bool wanted_ = false;  // a tone waits for the device to open
  bool stopping_ = false;
  std::uint32_t device_id_ = 0;
  PendingTones tones_;
  std::unique_ptr<SquareWave> wave_;
  // When something last sounded or was asked for, on the steady clock.
  std::atomic<std::chrono::steady_clock::rep> last_sound_{0};
  std::thread thread_;
};

}  // namespace kavelorn::platform::audio
