// A speaker that sounds through a device which may be missing. Without one, or once it went
// away, the presentation's own bell stands in: for the bell, and once for a sound that answers
// a mistake.
#pragma once

#include <functional>
#include <utility>

#include "platform/Machine.h"

namespace kavelorn::platform {

class DeviceSpeaker : public Speaker {
 public:
  explicit DeviceSpeaker(std::function<void()> ring_bell) : ring_bell_(std::move(ring_bell)) {}

  void Bell() final {
    if (!sounds()) return ring_bell_();
    Tone(kBellFrequencyHz, kBellLength);
  }
  void Alert() final {
    if (!sounds()) ring_bell_();
  }

 protected:
  // Whether a device takes the tones (or may yet, while it starts).
  virtual bool sounds() = 0;

 private:
  std::function<void()> ring_bell_;
};

}  // namespace kavelorn::platform
