/*
 * Checks the eight tune strings in two ways: parsed, for their notes, rests and octaves, and
 * played on a test machine, for their length and sounds. Each tune is also played after other
 * music, and must then sound the same, so it may not depend on settings left behind by what came
 * before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "check/VictoryTunes.h"
#include "support/TestMachine.h"

namespace kavelorn::check {
namespace {

using runtime::MusicEvent;
using runtime::MusicState;
using testing::TestMachine;

TEST(VictoryTunes, TheStringsAreBuiltAsTheTunesAskFor) {
  const struct {
    std::size_t characters;
    const char* opening;
    int notes, rests;
    std::set<int> octaves;
  } expected[8] = {
      {65, "MST180P4", 17, 3, {2, 3}}, {65, "O2L", 20, 1, {2, 3}},    {66, "L", 21, 1, {2, 3}},
      {40, "L", 14, 0, {0, 2, 3}},     {57, "MST140", 13, 0, {3, 4}}, {40, "O3L", 9, 0, {3}},
      {62, "MLT140", 13, 0, {3, 4}},   {17, "O3L", 5, 1, {3, 4}},
  };
  // One state serves all eight strings in order, so that a setting made in one can carry over to
  // the next.
  MusicState state;
  for (int i = 0; i < 8; ++i) {
    const std::string_view tune = kVictoryTunes[i];
    EXPECT_EQ(tune.size(), expected[i].characters) << "string " << i + 1;
    EXPECT_TRUE(tune.starts_with(expected[i].opening)) << "string " << i + 1;
    EXPECT_EQ(tune.find_first_of(" \""), std::string_view::npos) << "no blanks or quotes";
    int notes = 0, rests = 0;
    std::set<int> octaves;
    for (const MusicEvent& event : runtime::ParseMusic(tune, state)) {
      // A rest has frequency 0 and must be left out before the logarithm below, which has no
      // finite value there.
      if (event.frequency_hz == 0) {
        ++rests;
        continue;
      }
      ++notes;
      // Semitones from A at 440 Hz, shifted so that each octave is a block of twelve. 440 Hz gives
      // 45, and 45 / 12 is octave 3; the C at 261.63 Hz gives -9 + 45 = 36, the first note of that
      // octave.
      const int note =
          static_cast<int>(std::lround(12 * std::log2(event.frequency_hz / 440.0))) + 45;
      octaves.insert(note / 12);
    }
    EXPECT_EQ(notes, expected[i].notes) << "string " << i + 1;
    EXPECT_EQ(rests, expected[i].rests) << "string " << i + 1;
    EXPECT_EQ(octaves, expected[i].octaves) << "string " << i + 1;
  }
  EXPECT_TRUE(kVictoryTunes[7].ends_with("P2")) << "tune 2 ends with a half rest";
  EXPECT_NE(kVictoryTunes[1].find("L12"), std::string_view::npos) << "a run of twelfths";
}

// The sounds of one tune, with their times from its start, after some other music.
std::string TuneSounds(VictoryTune tune, std::string_view played_before, double& seconds) {
  TestMachine test("", {.sound = true});
  runtime::Sound sound(test.machine());
  sound.Play(played_before);
  // Drops what the earlier music logged; the clock is read after it too, so log and length cover
  // the tune alone.
  test.out.str("");
  const auto start = test.machine().clock.Now();
  runtime::StoredTexts tunes(kVictoryTunes);
  PlayVictoryTune(tunes, sound, tune);
  seconds = std::chrono::duration<double>(test.machine().clock.Now() - start).count();
  std::string sounds = test.out.str();
  // The search goes on from the same position, because the erased text has closed up there.
  for (std::size_t at = sounds.find("t="); at != std::string::npos; at = sounds.find("t=", at)) {
    sounds.erase(at, sounds.find(' ', at) - at);  // times of day differ; lengths must not
  }
  return sounds;
}

TEST(VictoryTunes, LengthsAndTheSameSoundWhateverCameBefore) {
  const struct {
    VictoryTune tune;
    const char* name;
    double shortest, longest;
    // Lines in the log, one for each note and none for rests. 72 is 17 + 20 + 21 + 14, the notes
    // of strings 1 to 4 above, and 40 is 13 + 9 + 13 + 5, those of strings 5 to 8.
    int notes;
  } cases[] = {{VictoryTune::kLotto, "lotto", 22, 27, 72},
               {VictoryTune::kJoker, "Joker", 12.5, 16, 40}};
  for (const auto& c : cases) {
    double seconds = 0, after_other_music = 0;
    const std::string sounds = TuneSounds(c.tune, "", seconds);
    EXPECT_GE(seconds, c.shortest) << c.name;
    EXPECT_LE(seconds, c.longest) << c.name;
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), '\n'), c.notes) << c.name;
    // Leaves legato, a fast tempo, a high octave and short notes set, so a tune that relied on any
    // default would differ.
    EXPECT_EQ(TuneSounds(c.tune, "MLT255O6L64", after_other_music), sounds) << c.name;
    EXPECT_EQ(after_other_music, seconds);
  }
}

}  // namespace
}  // namespace kavelorn::check
