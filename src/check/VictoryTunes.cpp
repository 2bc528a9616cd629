#include "check/VictoryTunes.h"

namespace kavelorn::check {

void PlayVictoryTune(runtime::StoredTexts& tunes, runtime::Sound& sound, int tune) {
  constexpr int kStringsPerTune = 4;
  tunes.Restore(tune == 1 ? 1 : 1 + kStringsPerTune);
  for (int i = 0; i < kStringsPerTune; ++i) sound.Play(tunes.Read());
  sound.AwaitEmptyQueue();
}

}  // namespace kavelorn::check
