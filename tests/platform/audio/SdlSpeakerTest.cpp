// The real audio path, with SDL's disk driver standing in for a sound card: what the speaker
// renders arrives in a file, at the pace a device would take it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/SdlSpeaker.h"
#include "support/TestMachine.h"

namespace kavelorn::platform::audio {
namespace {

using std::chrono::milliseconds;

// Environment variables set for as long as it lives; then each is as it was, however the test
// ended.
class ScopedEnvironment {
 public:
  // The old value is copied into a string before the variable is set, because setenv can
  // invalidate the pointer from getenv. The names are kept only as pointers, so they must outlive
  // this object, as literals do.
  ScopedEnvironment(std::initializer_list<std::pair<const char*, std::string>> settings) {
    for (const auto& [name, value] : settings) {
      const char* before = std::getenv(name);
      saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
      setenv(name, value.c_str(), 1);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, before] : saved_) {
      if (before) {
        setenv(name, before->c_str(), 1);
      } else {
        // A variable that did not exist before is removed again, since an empty value is not the
        // same as none.
        unsetenv(name);
      }
    }
  }
  // A copy would put the old values back a second time, at the end of its own life.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(SdlSpeaker, RendersTheTonesItIsGiven) {
  testing::TemporaryFolder folder;
  const auto output = folder.path / "audio.raw";
  // This has to come before the speaker, because SDL looks up the driver's name when audio is
  // initialised. It is declared after the folder, so the variables are restored before the folder
  // goes.
  const ScopedEnvironment disk{{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", output}};
  int rung = 0;
  {
    // The speaker lives in a block of its own, so that it is gone before its file is read below.
    SdlSpeaker speaker([&] { ++rung; });
    ASSERT_TRUE(speaker.audible());
    speaker.Alert();
    speaker.Tone(440, milliseconds(300));
    // Until the device has taken the tone and some silence after it.
    constexpr std::uintmax_t kHalfASecond = 48000 / 2 * sizeof(std::int16_t);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::error_code not_yet;
    // Half a second is 24,000 samples or 48,000 bytes, well past the end of the 300 ms tone. Until
    // the file exists file_size fails and returns the largest possible number, which would pass
    // for enough, so the error code has to be checked as well.
    while (std::filesystem::file_size(output, not_yet) < kHalfASecond || not_yet) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the device took nothing";
      std::this_thread::sleep_for(milliseconds(10));
    }
  }
  const std::string bytes = testing::ReadWholeFile(output);
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  int crossings = 0, loud = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    // Only upward crossings count, one for each period: 440 Hz over 0.31 s makes about 136.
    crossings += samples[i - 1] < 0 && samples[i] >= 0;
    // The threshold leaves silence out, so the count measures how long the tone sounded: 0.31 s is
    // 14,880 samples.
    loud += std::abs(samples[i]) > 4000;
  }
  EXPECT_NEAR(crossings, 440 * 0.31, 6) << "300 ms of 440 Hz, and a buffer more";
  EXPECT_NEAR(loud / 48000.0, 0.31, 0.03) << "sounding for 300 ms, and a buffer more";
  EXPECT_EQ(rung, 0) << "a device that sounds needs no bell";
}

// Waits up to a few seconds for the device to be open, or closed.
bool BecomesOpen(SdlSpeaker& speaker, bool open) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (speaker.open() != open) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(milliseconds(10));
  }
  return true;
}

TEST(SdlSpeaker, TheDeviceIsOpenOnlyWhileSomethingSounds) {
  testing::TemporaryFolder folder;
  const ScopedEnvironment disk{{"SDL_AUDIODRIVER", "disk"},
                               {"SDL_DISKAUDIOFILE", folder.path / "audio.raw"}};
  // A short idle time keeps the test quick.
  constexpr milliseconds kIdleTime{100};
  SdlSpeaker speaker([] {}, kIdleTime);
  ASSERT_TRUE(speaker.audible());
  const auto started = std::chrono::steady_clock::now();
  EXPECT_TRUE(BecomesOpen(speaker, false)) << "closed when nothing has sounded for a while";
  // Closing too early is wrong as well. A device that was closed from the beginning would end the
  // wait above at once and fail here.
  EXPECT_GE(std::chrono::steady_clock::now() - started, kIdleTime);
  speaker.Tone(440, milliseconds(100));
  // The tone and the idle time after it add up to about 200 ms, long enough to be noticed by a
  // look every 10 ms.
  EXPECT_TRUE(BecomesOpen(speaker, true)) << "a tone opens it again";
  EXPECT_TRUE(BecomesOpen(speaker, false)) << "and once it has ended, it closes";
}

TEST(SdlSpeaker, WithoutADeviceTheBellAndAlertsRingThePresentationsBell) {
  // SDL knows no driver of this name, so opening the audio fails on any computer, with or without
  // a sound card.
  const ScopedEnvironment no_device{{"SDL_AUDIODRIVER", "no-such-driver"}};
  int rung = 0;
  SdlSpeaker speaker([&] { ++rung; });
  EXPECT_FALSE(speaker.audible());
  speaker.Tone(440, milliseconds(10));
  EXPECT_EQ(rung, 0) << "a tone alone stays silent";
  speaker.Bell();
  speaker.Alert();
  EXPECT_EQ(rung, 2);
}

}  // namespace
}  // namespace kavelorn::platform::audio
