// A speaker made when it is first wanted: at the first sound asked of it, or when started. A
// machine starts it once its first frame is out, so that making the real one (its thread, the
// sound system's start) never holds that frame back.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/Machine.h"

namespace kavelorn::platform {

class LaterSpeaker : public Speaker {
 public:
  using Maker = std::function<std::unique_ptr<Speaker>()>;
  explicit LaterSpeaker(Maker make) : make_(std::move(make)) {}

  void Start() { static_cast<void>(Made()); }
  void Tone(double frequency_hz, Clock::Duration sounding) override {
    Made().Tone(frequency_hz, sounding);
  }
  void Bell() override { Made().Bell(); }
  void Alert() override { Made().Alert(); }

 private:
  Speaker& Made() {
    if (!made_) made_ = make_();
    return *made_;
  }

  Maker make_;
  std::unique_ptr<Speaker> made_;
};

}  // namespace kavelorn::platform
