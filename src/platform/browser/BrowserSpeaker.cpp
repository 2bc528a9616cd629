/*
 * Sends a tone to the page as a start time, a pitch and a length.
 */
#include "platform/browser/BrowserSpeaker.h"

#include "platform/audio/SquareWave.h"
#include "platform/browser/PageCalls.h"

namespace kavelorn::platform::browser {
namespace {

double Milliseconds(Clock::Duration duration) {
  // The count is in microseconds: 1500 gives 1.5, its fraction kept by dividing as a double.
  return static_cast<double>(duration.count()) / 1000.0;
}

}  // namespace

void BrowserSpeaker::Tone(double frequency_hz, Clock::Duration sounding) {
  kavelorn_page_tone(Milliseconds(starts_at_()), audio::PcTimerFrequency(frequency_hz),
                     Milliseconds(sounding));
}

}  // namespace kavelorn::platform::browser
