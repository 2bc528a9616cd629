/*
 * Checks a speaker that is built by a factory when it is first needed: at its explicit start or at
 * the first sound asked of it, whichever comes first, and only once. The factory and the speaker
 * it makes write into the same log, so the order of the lines shows when the making took place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/LaterSpeaker.h"

namespace kavelorn::platform {
namespace {

// Writes what it is asked into a shared log, so the log outlives it.
class LoggingSpeaker : public Speaker {
 public:
  explicit LoggingSpeaker(std::vector<std::string>& log) : log_(log) {}
  void Tone(double frequency_hz, Clock::Duration sounding) override {
    // The length is written as a bare tick count, so Clock::Duration(1000) reads as 1000 whatever
    // the clock's unit is.
    log_.push_back("tone " + std::to_string(static_cast<int>(frequency_hz)) + " " +
                   std::to_string(sounding.count()));
  }
  void Bell() override { log_.push_back("bell"); }
  void Alert() override { log_.push_back("alert"); }

 private:
  std::vector<std::string>& log_;
};

// A later speaker whose making shows in the log.
LaterSpeaker LoggedWhenMade(std::vector<std::string>& log) {
  // The factory keeps a reference to the log and runs later, so the log must outlive the speaker
  // returned here.
  return LaterSpeaker([&log] {
    log.push_back("made");
    return std::make_unique<LoggingSpeaker>(log);
  });
}

TEST(LaterSpeaker, IsMadeOnceAtItsStartAndTakesEverySoundAfter) {
  std::vector<std::string> log;
  LaterSpeaker speaker = LoggedWhenMade(log);
  EXPECT_TRUE(log.empty()) << "nothing is made before it is wanted";
  speaker.Start();
  speaker.Start();
  EXPECT_EQ(log, std::vector<std::string>{"made"}) << "made at its start, once";
  speaker.Tone(440, Clock::Duration(1000));
  speaker.Bell();
  speaker.Alert();
  EXPECT_EQ(log, (std::vector<std::string>{"made", "tone 440 1000", "bell", "alert"}));
}

TEST(LaterSpeaker, ASoundAskedBeforeTheStartMakesItThenAndIsNotLost) {
  const std::vector<std::function<void(Speaker&)>> first_sounds = {
      [](Speaker& speaker) { speaker.Tone(262, Clock::Duration(5)); },
      [](Speaker& speaker) { speaker.Bell(); },
      [](Speaker& speaker) { speaker.Alert(); },
  };
  const std::vector<std::string> heard = {"tone 262 5", "bell", "alert"};
  // Each sound needs a new speaker, because only the first call on one can cause the making.
  for (std::size_t i = 0; i < first_sounds.size(); ++i) {
    std::vector<std::string> log;
    LaterSpeaker speaker = LoggedWhenMade(log);
    first_sounds[i](speaker);
    // A start after the sound must change nothing; a second making would add another line to the
    // log.
    speaker.Start();
    EXPECT_EQ(log, (std::vector<std::string>{"made", heard[i]})) << heard[i];
  }
}

}  // namespace
}  // namespace kavelorn::platform
