// A paste is taken as fast as the screen takes it: however much junk is pasted, the program is
// busy only for its first mistake's sound, and then ready for the next key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Kavelorn.h"
#include "app/RunToTheEnd.h"
#include "platform/InputLoop.h"
#include "platform/PastedText.h"
#include "platform/PcKeys.h"
#include "support/FakeFrontend.h"
#include "support/TestMachine.h"

namespace kavelorn {
namespace {

using namespace std::chrono_literals;
using platform::Arrivals;
using platform::Clock;
using testing::FakeFrontend;

constexpr Clock::Duration kPasted = 100s;

// The program on the input loop and a fake presentation, run until its input ends.
struct PastedRun {
  PastedRun(std::string_view typed_first, std::string paste, std::string_view row_file = "")
      : frontend(Events(typed_first, paste)) {
    if (!row_file.empty()) testing::WriteFile(folder.path / "LOTTONR.FIL", row_file);
    platform::headless::LoggingSpeaker* speaker = nullptr;
    platform::InputLoop loop(frontend, frontend.clock, [&] {
      auto made =
          std::make_unique<platform::headless::LoggingSpeaker>(frontend.clock, nullptr, true);
      speaker = made.get();
      return made;
    });
    frontend.Use(loop);
    platform::Drives drives = platform::Drives::AllIn(folder.path);
    platform::Machine machine{frontend, loop, loop, loop, drives};
    app::Kavelorn program(machine, {KAVELORN_LIBRARY_DIR});
    static_cast<void>(app::RunToTheEnd(program));
    sounds = speaker->sounds();
  }

  static std::vector<FakeFrontend::Event> Events(std::string_view typed, std::string paste) {
    Arrivals keys;
    for (const char c : typed) {
      keys.inputs.push_back(c == '\r'
                                ? platform::keys::kEnter
                                : platform::keys::TypedCharacter(static_cast<std::uint8_t>(c)));
    }
    Arrivals pasted;
    pasted.inputs.push_back(platform::Paste{std::move(paste)});
    return {{0s, keys}, {kPasted, pasted}};
  }

  // How long after the paste the program was ready for a key again.
  Clock::Duration Busy() const { return frontend.endless_waits.at(0) - kPasted; }
  // When the last sound after the paste ended.
  Clock::Duration SoundsEnd() const {
    Clock::Duration end{0};
    for (const auto& sound : sounds) {
      if (sound.start >= kPasted) end = std::max(end, sound.start + sound.sounding - kPasted);
    }
    return end;
  }
  std::size_t SoundsAfterPaste() const {
    return static_cast<std::size_t>(std::count_if(
        sounds.begin(), sounds.end(), [](const auto& sound) { return sound.start >= kPasted; }));
  }

  testing::TemporaryFolder folder;
  FakeFrontend frontend;
  std::vector<platform::SoundEvent> sounds;
};

// Junk of the pattern repeated to the length.
std::string Junk(std::string_view pattern, std::size_t length) {
  std::string junk;
  while (junk.size() < length) junk += pattern;
  junk.resize(length);
  return junk;
}

TEST(PasteAtFullSpeed, JunkTakesOnlyItsFirstMistakesSound) {
  const struct {
    const char* what;
    const char* typed_first;
    const char* junk;
    const char* row_file = "";
  } cases[] = {
      {"at the menu", "", "x"},
      {"in a row field", "1c2\r", "x\r"},
      {"in the draw's form, answered by the bell", "2", "99",
       " 1 \r\n01,02,03,04,05,06,07 \r\n 0 \r\n"},
  };
  for (const auto& c : cases) {
    const PastedRun first(c.typed_first, Junk(c.junk, 2 * std::string_view(c.junk).size()),
                          c.row_file);
    const PastedRun run(c.typed_first, Junk(c.junk, platform::kLongestPaste - 1), c.row_file);
    EXPECT_GT(first.SoundsAfterPaste(), 0u) << c.what << ": the first mistake sounds";
    EXPECT_EQ(run.SoundsAfterPaste(), first.SoundsAfterPaste()) << c.what << ": only the first";
    EXPECT_LE(run.Busy(), run.SoundsEnd()) << c.what;
    EXPECT_EQ(run.Busy(), first.Busy()) << c.what << ": as long as a paste of two mistakes";
  }
}

TEST(PasteAtFullSpeed, APasteOverTheLongestIsRefusedWithOneBell) {
  const PastedRun run("", std::string(platform::kLongestPaste + 1, 'x'));
  ASSERT_EQ(run.sounds.size(), 1u);
  EXPECT_EQ(run.sounds[0].frequency_hz, platform::kBellFrequencyHz);
  EXPECT_EQ(run.Busy(), 0s) << "nothing of it was taken";
}

}  // namespace
}  // namespace kavelorn
