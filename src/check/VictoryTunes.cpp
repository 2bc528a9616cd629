/*
 * Plays four consecutive strings, restoring to string 1 or 5 first because that sets where the
 * reads begin.
 */
#include "check/VictoryTunes.h"

namespace kavelorn::check {

void PlayVictoryTune(runtime::StoredTexts& tunes, runtime::Sound& sound, VictoryTune tune) {
  constexpr int kStringsPerTune = 4;
  tunes.Restore(tune == VictoryTune::kLotto ? 1 : 1 + kStringsPerTune);
  for (int i = 0; i < kStringsPerTune; ++i) sound.Play(tunes.Read());
  sound.AwaitEmptyQueue();
}

}  // namespace kavelorn::check
