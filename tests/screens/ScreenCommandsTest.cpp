/*
 * Runs the screen commands on a headless machine against a small library written to a temporary
 * folder. A load command reads that library, a display command clears the screen and copies a
 * picture into the buffer, and the result pages go on to the visible screen. Distinct cell values
 * mark the buffer, the screen and the pictures, so a test can tell which of them changed.
 */
#include <gtest/gtest.h>

#include "screens/ScreenCommands.h"
#include "support/LibraryFiles.h"
#include "support/TestMachine.h"

namespace kavelorn::screens {
namespace {

using testing::LibraryWords;

constexpr std::uint16_t kPictureCell = 0x1E41;  // yellow on blue A
constexpr std::uint16_t kOldCell = 0x0742;      // what the buffer held before
// The low bytes of this and the next are the characters 2 and 3, for KV2 and KV3.
constexpr std::uint16_t kLottoCell = 0x0F32;
constexpr std::uint16_t kJokerCell = 0x1F33;

// A library with the screens KV0, KV2 and KV3 in a folder; the screen commands on a headless
// machine.
class ScreenCommandsTest : public ::testing::Test {
 protected:
  // The script supplies the keys. The members are built before this body runs, the folder first
  // because the machine needs its path; the library file need only exist by the time a load
  // command runs. The pictures lie end to end: 44 + 2000 = 2044, and 2044 + 2000 = 4044.
  explicit ScreenCommandsTest(std::string_view script = "") : test(script, {}, folder.path) {
    LibraryWords words;
    words.Entries(3)
        .Entry(1, 44, 2000, "KV0")
        .Entry(2, 2044, 2000, "KV2")
        .Entry(3, 4044, 2000, "KV3")
        .Cells(44, std::vector<std::uint16_t>(2000, kPictureCell))
        .Cells(2044, std::vector<std::uint16_t>(2000, kLottoCell))
        .Cells(4044, std::vector<std::uint16_t>(2000, kJokerCell));
    testing::WriteFile(folder.path / kScreenLibraryFile, testing::LibraryFileBytes(words.words));
    commands.Buffer().fill(kOldCell);
    test.screen().cells.fill(0x4F58);
  }

  testing::TemporaryFolder folder;
  testing::TestMachine test;
  runtime::ScreenIo screen_io{test.machine()};
  runtime::Sound sound{test.machine()};
  console::TextScreen text{test.screen()};
  console::ScreenBlocks blocks{text, test.machine().clock};
  ScreenCommands commands{screen_io, sound, blocks, {folder.path}};
};

TEST_F(ScreenCommandsTest, LoadingAPresentLibraryShowsNothingAndDoesNotWait) {
  const auto before = test.screen().cells;
  commands.RunScreenCommand("LOAD KAVELORN.QSL");  // the script is empty: a wait would halt
  EXPECT_FALSE(commands.ScreenNotFound());
  EXPECT_EQ(test.screen().cells, before);
  EXPECT_TRUE(test.headless.speaker().sounds().empty());
}

TEST_F(ScreenCommandsTest, TheNameStartsAtTheEighthCharacterAndOnlyDisplayDisplays) {
  commands.RunScreenCommand("LOAD KAVELORN.QSL");
  struct Case {
    const char* command;
    bool found;
    bool cleared;
  };
  // A command is a display only if it begins with DISPLAY in capitals, and what follows those
  // seven letters is the name. Leading blanks of the name are dropped but a trailing one counts,
  // so "DISPLAY KV0 " finds nothing, though it has already cleared the screen.
  const Case cases[] = {
      {"DISPLAY KV0", true, true},  {"DISPLAYKV0", true, true},
      {"DISPLAY  KV0", true, true}, {"DISPLAY KV0 ", false, true},
      {"DISPLAY", false, true},     {"display KV0", true, false},  // a load: found the file
      {"DISP", true, false},        {"LOADDISPLAY KV0", true, false},
  };
  for (const Case& c : cases) {
    commands.Buffer().fill(kOldCell);
    test.screen().cells.fill(0x4F58);
    commands.RunScreenCommand(c.command);
    EXPECT_EQ(commands.ScreenNotFound(), !c.found) << c.command;
    const bool displayed = c.found && c.cleared;
    EXPECT_EQ(commands.Buffer()[0], displayed ? kPictureCell : kOldCell) << c.command;
    // The picture has 2000 cells, so index 2000 lies just past it and must keep its mark.
    EXPECT_EQ(commands.Buffer()[2000], kOldCell) << c.command;
    // 0x0720 is a blank in attribute 7: the picture goes to the buffer only and is not yet on the
    // screen.
    EXPECT_EQ(test.Cell(12, 40), c.cleared ? 0x0720 : 0x4F58) << c.command;
  }
}

TEST_F(ScreenCommandsTest, TheResultPagesSlideInFromTheSides) {
  commands.RunScreenCommand("LOAD KAVELORN.QSL");
  // Taken before the slide, so that frames already shown are not counted.
  const long frames = test.headless.screen().frames();
  commands.ShowLottoResultScreen();
  EXPECT_EQ(test.headless.screen().frames() - frames, 79);
  EXPECT_EQ(test.Cell(1, 1), kLottoCell);
  EXPECT_EQ(test.Cell(25, 80), kLottoCell);
  commands.ShowJokerResultScreen();
  EXPECT_EQ(test.Cell(13, 40), kJokerCell);
}

class MissingLibraryTest : public ScreenCommandsTest {
 protected:
  // The base constructor writes the library, so it can be removed only here. The script holds a
  // single key, which the wait is to use up.
  MissingLibraryTest() : ScreenCommandsTest("<Right>") {
    std::filesystem::remove(folder.path / kScreenLibraryFile);
  }
};

TEST_F(MissingLibraryTest, TheLoadCommandSaysSoWithATuneAndWaitsForAnyKey) {
  screen_io.SetColours(14, 1, 0);
  commands.RunScreenCommand("LOAD KAVELORN.QSL");
  EXPECT_TRUE(commands.ScreenNotFound());
  // The message is 60 characters long, so 20 blanks complete the row of 80.
  EXPECT_EQ(test.Row(1),
            "Library  KAVELORN.QSL not found - press any key to continue." + std::string(20, ' '));
  EXPECT_EQ(test.Cell(1, 1), 0x1E00 | 'L') << "in the current colours";
  EXPECT_EQ(test.Cell(25, 80), 0x1E20) << "on a cleared screen";
  EXPECT_EQ(test.screen().cursor.row, 1) << "the line ended";
  EXPECT_EQ(test.headless.PollKey(), std::nullopt) << "the cursor key ended the wait";
  const auto& sounds = test.headless.speaker().sounds();
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_NEAR(sounds[0].frequency_hz, 659.3, 0.1) << "E of the fourth octave";
  EXPECT_NEAR(sounds[1].frequency_hz, 523.3, 0.1) << "then C";

  // The failed load leaves a library that can still be searched: the name is just not found, and
  // no runtime error is raised.
  commands.RunScreenCommand("DISPLAY KV0");
  EXPECT_TRUE(commands.ScreenNotFound()) << "a library without screens";
  EXPECT_EQ(commands.Buffer()[0], kOldCell);
}

}  // namespace
}  // namespace kavelorn::screens
