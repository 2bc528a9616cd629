// Music strings of any bytes: parsed into notes and pauses of sane lengths, or refused with
// Illegal function call; the player's state stays in its ranges.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/Music.h"
#include "runtime/RuntimeError.h"

using namespace kavelorn::runtime;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MusicState state;
  try {
    const auto events =
        ParseMusic(std::string_view(reinterpret_cast<const char*>(data), size), state);
    for (const MusicEvent& event : events) {
      // The longest: a whole note with many dots at tempo 32 is under 15 seconds.
      if (event.length.count() <= 0 || event.length > std::chrono::seconds(15)) std::abort();
      if (event.sounding > event.length || event.frequency_hz < 0) std::abort();
    }
  } catch (const RuntimeError& error) {
    if (error.code() != ErrorCode::kIllegalFunctionCall) std::abort();
  }
  if (state.octave < 0 || state.octave > 6 || state.length < 1 || state.length > 64 ||
      state.tempo < 32 || state.tempo > 255) {
    std::abort();
  }
  return 0;
}
