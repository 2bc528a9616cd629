// A presentation for the input loop's tests: what the player does, each at a moment of a
// virtual clock that moves only while the loop waits; every endless wait after the last of it
// ends the input. It shows frames by counting them.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/Frontend.h"
#include "platform/InputLoop.h"
#include "platform/headless/HeadlessMachine.h"

namespace kavelorn::testing {

class FakeFrontend : public platform::Screen, public platform::Frontend {
 public:
  using Duration = platform::Clock::Duration;
  struct Event {
    Duration at;
    platform::Arrivals arrivals;
  };

  explicit FakeFrontend(std::vector<Event> events = {}) : events_(events.begin(), events.end()) {}

  // The loop the machine's screen presents through; set before the first frame.
  void Use(platform::InputLoop& loop) { loop_ = &loop; }
  void Present() override { loop_->Present(); }
  void ShowFrame() override { ++frames; }

  platform::Arrivals WaitUntil(std::optional<Duration> moment) override {
    waits.push_back(moment);
    if (!events_.empty() && (!moment || events_.front().at <= *moment)) {
      clock.SleepUntil(events_.front().at);
      platform::Arrivals arrivals = std::move(events_.front().arrivals);
      events_.pop_front();
      return arrivals;
    }
    if (moment) {
      clock.SleepUntil(*moment);
      return {};
    }
    endless_waits.push_back(clock.Now());
    platform::Arrivals ended;
    ended.halt = platform::MachineHalt::kInputEnded;
    return ended;
  }

  platform::headless::VirtualClock clock{std::chrono::hours(12)};
  long frames = 0;
  std::vector<std::optional<Duration>> waits;
  std::vector<Duration> endless_waits;  // when the loop waited without end for a key

 private:
  std::deque<Event> events_;
  platform::InputLoop* loop_ = nullptr;
};

}  // namespace kavelorn::testing
