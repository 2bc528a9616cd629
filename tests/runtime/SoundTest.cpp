// Tones and music, through the sounds the headless speaker logs and the clock.
#include <gtest/gtest.h>

#include "runtime/MusicMemo.h"
#include "runtime/Sound.h"
#include "support/RuntimeErrors.h"
#include "support/TestMachine.h"

namespace kavelorn::runtime {
namespace {

using std::chrono::milliseconds;
using testing::TestMachine;

// The log is the evidence here: it stamps sounds with the time of day, starting at 43200 (noon),
// while Seconds() counts from zero. The machine is declared before the sound because the sound is
// built on it.
class SoundTest : public ::testing::Test {
 protected:
  std::string Log() const { return test.out.str(); }
  // The tones started so far.
  long Tones() const {
    const std::string log = Log();
    long count = 0;
    // The blanks around the word keep bell lines out of the count, and stepping on by one finds
    // the next match.
    for (auto at = log.find(" tone "); at != std::string::npos; at = log.find(" tone ", at + 1)) {
      ++count;
    }
    return count;
  }
  double Seconds() { return std::chrono::duration<double>(test.machine().clock.Now()).count(); }
  TestMachine test{"", {.sound = true}};
  Sound sound{test.machine()};
};

// Lengths are in timer ticks, about 18.2 to the second, and the log cuts to milliseconds: 4 ticks
// are 0.2197 s, shown as 0.219. The second tone waits for that end, and the third starts after 4 +
// 6 = 10 ticks, at 0.549.
TEST_F(SoundTest, TonesStartAndReturnTheNextWaitsForTheFirst) {
  sound.Tone(524, 4);
  EXPECT_EQ(Seconds(), 0) << "a tone returns at once";
  sound.Tone(640, 6);
  EXPECT_EQ(Log(),
            "sound t=43200.000 tone 524.00 0.219\n"
            "sound t=43200.219 tone 640.00 0.329\n");
  sound.Tone(756, 8);
  EXPECT_NE(Log().find("sound t=43200.549 tone 756.00 0.439\n"), std::string::npos);
}

TEST_F(SoundTest, TheMissingLibraryTune) {
  // At the starting tempo of 120 a quarter note takes 0.5 s, so a 32nd takes 0.0625 s and sounds
  // for 7/8 of it, 0.0547 s. The second note therefore starts at 0.0625, and both end at 0.125.
  sound.Play("L32EC");
  EXPECT_EQ(Log(),
            "sound t=43200.000 tone 659.26 0.054\n"
            "sound t=43200.062 tone 523.25 0.054\n");
  EXPECT_DOUBLE_EQ(Seconds(), 0.125) << "a foreground play returns when it has sounded";
}

TEST_F(SoundTest, TheCreationDialoguesTuneLastsTwoSeconds) {
  // A twelfth note at tempo 120 is 2 s / 12 = 0.1667 s, so three of them fill 0.5 s and the three
  // quarter notes add 1.5 s. One sixth of a second is no whole number of microseconds, hence the
  // tolerance below.
  sound.Play("O3T120L12CCCL4EL4GL4O4C");
  EXPECT_EQ(Log(),
            "sound t=43200.000 tone 261.63 0.145\n"
            "sound t=43200.166 tone 261.63 0.145\n"
            "sound t=43200.333 tone 261.63 0.145\n"
            "sound t=43200.500 tone 329.63 0.437\n"
            "sound t=43201.000 tone 392.00 0.437\n"
            "sound t=43201.500 tone 523.25 0.437\n");
  EXPECT_NEAR(Seconds(), 2.0, 1e-5);
}

TEST_F(SoundTest, TheRowErrorTuneIsLegatoAtTempo200) {
  // A quarter note at tempo 200 is 60 / 200 = 0.3 s and a 64th is 0.01875 s. Twenty of those end
  // at 0.375 s, where the last note starts; legato lets it sound for its full 0.3 s, to 0.675.
  sound.Play("MLT200O2L64CEGB-ACEGB-ACEGB-ACEGB-AL4E");
  const std::string log = Log();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 21);
  // 72 characters are the first two log lines of 36.
  EXPECT_EQ(log.substr(0, 72),
            "sound t=43200.000 tone 130.81 0.018\n"
            "sound t=43200.018 tone 164.81 0.018\n");
  EXPECT_NE(log.find("tone 233.08 0.018"), std::string::npos) << "B- in octave 2";
  EXPECT_NE(log.find("sound t=43200.375 tone 164.81 0.300\n"), std::string::npos);
  EXPECT_NEAR(Seconds(), 0.675, 1e-6);
}

TEST_F(SoundTest, ArticulationDotsNotesOctavesAndTempo) {
  // One state runs through the whole test, so the order of the checks matters: the octave, tempo,
  // length and articulation set by one string hold for those after it. T120 below undoes T60, for
  // example, and ">A" starts from the octave 3 of the line before.
  MusicState state;
  const auto one = [&state](std::string_view music) { return ParseMusic(music, state).at(0); };
  const auto ms = [](int millis) { return std::chrono::microseconds(millis * 1000); };
  EXPECT_EQ(one("C4").sounding, ms(437) + std::chrono::microseconds(500)) << "normal: 7/8";
  EXPECT_EQ(one("MSC4").sounding, ms(375)) << "staccato: 3/4";
  EXPECT_EQ(one("MLC4").sounding, ms(500)) << "legato: all";
  EXPECT_EQ(one("C4.").length, ms(750));
  // 500 + 250 + 125 = 875 ms.
  EXPECT_EQ(one("C4..").length, ms(875)) << "each dot adds half the one before";
  EXPECT_EQ(one("P2.").length, ms(1500));
  EXPECT_EQ(one("P8").sounding, ms(0));
  EXPECT_EQ(one("T60C4").length, ms(1000));
  EXPECT_EQ(one("T120L8C").length, ms(250));
  // N counts from 1 but NoteFrequency from 0: N46 is note 45, which is also O3A, 3 * 12 + 9. The
  // octave does not affect N.
  EXPECT_DOUBLE_EQ(one("O4N46").frequency_hz, 440.0) << "N counts from the lowest C";
  EXPECT_EQ(one("N0").frequency_hz, 0) << "N0 is a pause";
  EXPECT_NEAR(one("O3A").frequency_hz, 440.0, 1e-9) << "A above middle C";
  EXPECT_NEAR(one(">A").frequency_hz, 880.0, 1e-9);
  EXPECT_NEAR(one("<<A").frequency_hz, 220.0, 1e-9);
  EXPECT_NEAR(one("O6>C").frequency_hz, NoteFrequency(72), 1e-9) << "> stops at octave 6";
  EXPECT_NEAR(one("O0<C").frequency_hz, NoteFrequency(0), 1e-9) << "< stops at octave 0";
  EXPECT_NEAR(one("O3C#").frequency_hz, one("O3D-").frequency_hz, 1e-9);
  EXPECT_NEAR(one("O3C+").frequency_hz, NoteFrequency(37), 1e-9);
  EXPECT_NEAR(one("o3 e").frequency_hz, 329.63, 0.01) << "lower case and blanks";
}

TEST_F(SoundTest, ThePlayersStateCarriesFromStringToString) {
  // Holds settings only and sounds nothing. The C that follows is a half note at tempo 60, 2 s
  // long, of which staccato sounds 3/4, or 1.5 s.
  sound.Play("MST60O2L2");
  sound.Play("C");
  EXPECT_EQ(Log(), "sound t=43200.000 tone 130.81 1.500\n");
}

TEST_F(SoundTest, BackgroundMusicReturnsAtOnceAndPlaysWhileTheProgramWaitsHere) {
  // The notes are due at 0, 0.5 and 1.0 s. The queue is empty once the last has begun, not when it
  // ends at 1.5 s, so the foreground C below starts at 1.5 and returns at 2.0.
  sound.Play("MBL4CDE");
  EXPECT_EQ(Seconds(), 0);
  EXPECT_EQ(Tones(), 1) << "the first note has begun";
  sound.AwaitEmptyQueue();
  EXPECT_EQ(Tones(), 3);
  EXPECT_DOUBLE_EQ(Seconds(), 1.0) << "until the last note began";
  EXPECT_NE(Log().find("sound t=43201.000 tone 659.26"), std::string::npos);
  sound.Play("MFC");
  EXPECT_DOUBLE_EQ(Seconds(), 2.0) << "after the last background note, then its own";
}

TEST_F(SoundTest, TheBellDelaysTheNextSound) {
  // The bell itself returns without waiting; the tone after it is held back until 0.25 s.
  sound.Bell();
  sound.Tone(524, 1);
  EXPECT_EQ(Log(),
            "sound t=43200.000 bell\n"
            "sound t=43200.250 tone 524.00 0.054\n");
}

TEST(Music, MalformedStringsAndTheBoundaries) {
  for (const char* good : {"O0C", "O6B", "L1C", "L64C", "T32C", "T255C", "N0", "N84", "P1", "P64",
                           "C64", "C1", "MNMLMSMFMB", "", "  "}) {
    // A fresh state for each string, so that an octave or length left by one cannot change the
    // verdict on the next.
    MusicState state;
    EXPECT_EQ(testing::RuntimeErrorOf([&] { ParseMusic(good, state); }), std::nullopt) << good;
  }
  // The range is checked on the resulting note, not only on the numbers: O0C- would be note -1 and
  // O6B# note 84, one past the highest, O6B, which is 83 and the same as N84.
  for (const char* bad :
       {"O7", "O",   "L0",   "L65",  "T31", "T256", "N85", "N", "P",  "P0",         "P65",
        "C0", "C65", "O0C-", "O6B#", "X",   "MX",   "M",   "H", "C$", "99999999999"}) {
    MusicState state;
    EXPECT_EQ(testing::RuntimeErrorOf([&] { ParseMusic(bad, state); }),
              ErrorCode::kIllegalFunctionCall)
        << bad;
  }
}

TEST(Music, StringsReadAgainGiveWhatTheyGaveInTheSameState) {
  // Repeats in the state they first met, and in another one (an octave, a tempo, a length
  // changed between), more strings than are kept, and one kept string met again after them.
  const char* const strings[] = {"T200L8CDE", "CDE", "T200L8CDE", "O2CDE", "CDE",
                                 "L16CDE",    "CDE", "MBC",       "T90C",  "ML>C",
                                 "N40",       "P8",  "MNMF<C",    "CDE",   "T200L8CDE"};
  MusicState direct_state;
  MusicState memo_state;
  MusicMemo memo;
  for (const char* music : strings) {
    const std::vector<MusicEvent> direct = ParseMusic(music, direct_state);
    // The two states advance side by side, so the memo must reproduce the state a string leaves as
    // well as its events. The text alone cannot be the key: "CDE" is met in octave 4, then in
    // octave 2 after "O2CDE", and later with sixteenth notes.
    EXPECT_EQ(memo.Parse(music, memo_state), direct) << music;
    EXPECT_EQ(memo_state, direct_state) << music;
  }
}

TEST(Tone, FrequencyAndLengthLimits) {
  TestMachine test;
  Sound sound(test.machine());
  for (const auto& [frequency, ticks] :
       {std::pair{36.9, 1.0}, {32768.0, 1.0}, {440.0, -1.0}, {440.0, 65536.0}}) {
    // The init-captures give the lambda plain variables, since C++17 lambdas cannot capture
    // structured bindings.
    EXPECT_EQ(testing::RuntimeErrorOf([&, f = frequency, t = ticks] { sound.Tone(f, t); }),
              ErrorCode::kIllegalFunctionCall)
        << frequency << " Hz, " << ticks << " ticks";
  }
  // Both limits are inclusive: 37 to 32767 Hz and 0 to 65535 ticks.
  EXPECT_EQ(testing::RuntimeErrorOf([&] { sound.Tone(37, 0); }), std::nullopt);
  EXPECT_EQ(testing::RuntimeErrorOf([&] { sound.Tone(32767, 65535); }), std::nullopt);
}

}  // namespace
}  // namespace kavelorn::runtime
