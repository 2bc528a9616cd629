// A speaker that sounds nothing and signals nothing: the program asked to be quiet.
#pragma once

#include "platform/Machine.h"

namespace kavelorn::platform {

class SilentSpeaker : public Speaker {
 public:
  void Tone(double, Clock::Duration) override {}
  void Bell() override {}
  void Alert() override {}
};

}  // namespace kavelorn::platform
