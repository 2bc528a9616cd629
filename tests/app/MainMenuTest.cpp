// The main menu through kavelorn-headless: its keys, the information screen, the farewell and
// a missing screen library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessRun.h"

namespace kavelorn {
namespace {

using testing::Snapshots;
using testing::Tones;

class MainMenuTest : public ::testing::Test {
 protected:
  testing::Outcome Run(const std::string& script, const std::string& arguments = "") {
    return testing::RunHeadless(
        folder.path, "--attrs --sound --library-dir '" KAVELORN_LIBRARY_DIR "' " + arguments,
        script);
  }
  testing::TemporaryFolder folder;
};

constexpr const char* kMenuTitle = "Rättning av Lotto- och Jokerkuponger";

TEST_F(MainMenuTest, WrongKeysSoundTwoTonesAndLeaveTheMenuAsItIs) {
  const auto run = Run("<snap>a<Enter><Esc><F1><Up><A-c><snap>");
  const auto snaps = Snapshots(run.out);
  ASSERT_EQ(snaps.size(), 3u);
  EXPECT_EQ(snaps[0].rows, snaps[1].rows);
  EXPECT_EQ(snaps[0].attributes, snaps[1].attributes);
  EXPECT_NE(snaps[1].rows[9].find(kMenuTitle), std::string::npos);
  const std::vector<std::string> pair = {"524.00", "640.00"};
  std::vector<std::string> expected;
  for (int key = 0; key < 6; ++key) expected.insert(expected.end(), pair.begin(), pair.end());
  EXPECT_EQ(Tones(run.out), expected);
  EXPECT_NE(run.out.find("sound t=43200.318 tone 524.00 0.219\nsound t=43200.538 tone 640.00"),
            std::string::npos)
      << "4 ticks, and the second tone when the first has ended";
}

TEST_F(MainMenuTest, InformationOnKeyFourThenAnyKeyBringsTheMenuBack) {
  const auto run = Run("4<snap><Right><snap>");
  const auto snaps = Snapshots(run.out);
  ASSERT_EQ(snaps.size(), 3u);
  EXPECT_EQ(snaps[0].heading, "--- snap 1 t=43200.63 waiting for a key") << "two slides";
  EXPECT_NE(snaps[0].rows[0].find("INFORMATION"), std::string::npos);
  EXPECT_NE(snaps[0].rows[16].find("Backsteg"), std::string::npos);
  EXPECT_EQ(snaps[1].heading, "--- snap 2 t=43200.95 waiting for a key");
  EXPECT_NE(snaps[1].rows[9].find(kMenuTitle), std::string::npos);
  EXPECT_TRUE(Tones(run.out).empty()) << "a key at the information screen is no wrong key";
}

TEST_F(MainMenuTest, TheFarewellStaysMoreThanThreeSecondsAndLeavesBlueBehind) {
  struct Case {
    const char* clock;
    const char* end;
  };
  // The menu rises in 0.32 s, the farewell slides in in 0.51 s and stays 3.01 s, also across
  // midnight. Keys typed meanwhile are not read.
  for (const Case& c : {Case{"43200", "--- end t=43203.84 program ended"},
                        Case{"86399", "--- end t=2.84 program ended"}}) {
    const auto run = Run("5xyz<Enter>", std::string("--clock ") + c.clock);
    const auto snaps = Snapshots(run.out);
    ASSERT_EQ(snaps.size(), 1u);
    EXPECT_EQ(snaps[0].heading, c.end);
    EXPECT_TRUE(Tones(run.out).empty());
    std::string yellow_on_blue;
    for (int column = 0; column < 80; ++column) yellow_on_blue += "1e";
    for (int row = 0; row < 25; ++row) {
      EXPECT_EQ(snaps[0].rows.at(row), "") << "row " << row + 1;
      EXPECT_EQ(snaps[0].attributes.at(row), yellow_on_blue) << "row " << row + 1;
    }
  }
}

TEST_F(MainMenuTest, AMissingLibraryIsReportedAndTheProgramGoesOnWithBlankScreens) {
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
  EXPECT_EQ(snaps[2].heading, "--- snap 3 t=43200.76 waiting for a key") << "the slides still run";
  EXPECT_EQ(Tones(run.out).size(), 2u) << "the key after the message is no wrong menu key";
}

}  // namespace
}  // namespace kavelorn
