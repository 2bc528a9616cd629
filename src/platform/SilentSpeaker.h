// A speaker that makes no sound, for a machine without audio.
#pragma once

#include "platform/Machine.h"

namespace kavelorn::platform {

class SilentSpeaker : public Speaker {
 public:
  void Tone(double, Clock::Duration) override {}
  void Bell() override {}
};

}  // namespace kavelorn::platform
