// The main menu, run in this process: its keys, the information screen, the farewell; and a
// missing screen library, through kavelorn-headless.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/ProgramRun.h"

namespace kavelorn {
namespace {

using testing::Snapshots;
using testing::TimeOf;
using testing::Tones;

class MainMenuTest : public ::testing::Test {
 protected:
  // The clock is given in seconds since midnight, noon unless a test says otherwise. Attributes
  // and sound are on for each run, so both can be checked from the one output.
  testing::Outcome Run(const std::string& script, int clock = 43200) {
    return testing::RunProgram(
        folder.path, script,
        {.attributes = true, .sound = true, .start_since_midnight = std::chrono::seconds(clock)});
  }
  testing::TemporaryFolder folder;
};

constexpr const char* kMenuTitle = "Rättning av Lotto- och Jokerkuponger";

TEST_F(MainMenuTest, WrongKeysSoundTwoTonesAndLeaveTheMenuAsItIs) {
  // Six wrong keys stand between the two snaps, and the end adds a third screen that equals
  // neither by requirement.
  const auto run = Run("<snap>a<Enter><Esc><F1><Up><A-c><snap>");
  const auto snaps = Snapshots(run.out);
  ASSERT_EQ(snaps.size(), 3u);
  EXPECT_EQ(snaps[0].rows, snaps[1].rows);
  EXPECT_EQ(snaps[0].attributes, snaps[1].attributes);
  EXPECT_NE(snaps[1].rows[9].find(kMenuTitle), std::string::npos);
  const std::vector<std::string> pair = {"524.00", "640.00"};
  std::vector<std::string> expected;
  // One pair for each key, twelve tones in all. Comparing the whole list also rules out tones
  // before the first key and after the last.
  for (int key = 0; key < 6; ++key) expected.insert(expected.end(), pair.begin(), pair.end());
  EXPECT_EQ(Tones(run.out), expected);
  const auto tones = testing::TimedTones(run.out);
  // A tone may start only when the one before it has ended, even though the keys are all there at
  // once.
  for (std::size_t i = 1; i < tones.size(); ++i) {
    EXPECT_GE(tones[i].start, tones[i - 1].start + tones[i - 1].seconds) << "one at a time";
  }
}

TEST_F(MainMenuTest, InformationOnKeyFourThenAnyKeyBringsTheMenuBack) {
  // <Right> sends no character, so it also shows that keys other than letters and digits count
  // here.
  const auto run = Run("4<snap><Right><snap>");
  const auto snaps = Snapshots(run.out);
  ASSERT_EQ(snaps.size(), 3u);
  EXPECT_TRUE(snaps[0].heading.ends_with("waiting for a key"));
  EXPECT_NE(snaps[0].rows[0].find("INFORMATION"), std::string::npos);
  EXPECT_NE(snaps[0].rows[16].find("Backsteg"), std::string::npos);
  EXPECT_GT(TimeOf(snaps[1].heading), TimeOf(snaps[0].heading)) << "the menu slides back";
  EXPECT_NE(snaps[1].rows[9].find(kMenuTitle), std::string::npos);
  EXPECT_TRUE(Tones(run.out).empty()) << "a key at the information screen is no wrong key";
}

TEST_F(MainMenuTest, TheFarewellStaysMoreThanThreeSecondsAndLeavesBlueBehind) {
  // Also across midnight. Keys typed meanwhile are not read.
  for (const int clock : {43200, 86399}) {
    const auto run = Run("5xyz<Enter>", clock);
    const auto snaps = Snapshots(run.out);
    ASSERT_EQ(snaps.size(), 1u);
    EXPECT_TRUE(snaps[0].heading.ends_with("program ended"));
    // Adding a day before the remainder keeps the difference right past midnight: from 86399 to 3
    // it is 3 - 86399 + 86400 = 4, and from 43200 to 43204 it is 86404, which leaves 4.
    const double stayed = std::fmod(TimeOf(snaps[0].heading) - clock + 86400, 86400);
    EXPECT_GT(stayed, 3) << clock;
    EXPECT_LT(stayed, 5) << clock;
    EXPECT_TRUE(Tones(run.out).empty());
    std::string yellow_on_blue;
    // The high digit is the background, 1 for blue, and the low digit the foreground, e for
    // yellow. The rows are blank, so only the attributes can show the colour.
    for (int column = 0; column < 80; ++column) yellow_on_blue += "1e";
    for (int row = 0; row < 25; ++row) {
      EXPECT_EQ(snaps[0].rows.at(row), "") << "row " << row + 1;
      EXPECT_EQ(snaps[0].attributes.at(row), yellow_on_blue) << "row " << row + 1;
    }
  }
}

TEST_F(MainMenuTest, AMissingLibraryIsReportedAndTheProgramGoesOnWithBlankScreens) {
  KAVELORN_NEEDS_POSIX_PROCESSES("it runs kavelorn-headless through a POSIX shell");
  // No --library-dir is given, so the first wait is the one at the message. <Right> answers it, 4
  // opens the information screen and x leaves it again.
  const auto run =
      testing::RunHeadless(folder.path, "--attrs --sound", "<snap><Right><snap>4<snap>x");
  const auto snaps = Snapshots(run.out);
  ASSERT_EQ(snaps.size(), 4u);
  EXPECT_EQ(snaps[0].rows[0], "Library  KAVELORN.QSL not found - press any key to continue.");
  EXPECT_EQ(snaps[0].attributes[0].substr(0, 4), "0707") << "grey on black";
  const std::vector<std::string> tune = {"659.26", "523.25"};
  EXPECT_EQ(Tones(run.out).at(0), tune[0]);
  EXPECT_EQ(Tones(run.out).at(1), tune[1]);
  for (std::size_t snap = 1; snap < 4; ++snap) {
    for (const std::string& row : snaps[snap].rows) EXPECT_EQ(row, "") << snaps[snap].heading;
  }
  // The second snap is the blank menu and the third the blank information screen, so the time
  // between them is that of the slide.
  EXPECT_GT(TimeOf(snaps[2].heading) - TimeOf(snaps[1].heading), 0.2) << "the slides still run";
  EXPECT_EQ(Tones(run.out).size(), 2u) << "the key after the message is no wrong menu key";
}

}  // namespace
}  // namespace kavelorn
