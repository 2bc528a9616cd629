// kavelorn-headless from the outside: its command line, script errors, snapshots, exit status.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "platform/headless/KeyScript.h"
#include "support/HeadlessRun.h"

namespace kavelorn {
namespace {

using testing::Outcome;

// Each test gets a fixture of its own and with it a new folder. The driver runs there, so relative
// names in the arguments, such as keys.txt or out.wav, are files of that folder.
class HeadlessDriverTest : public ::testing::Test {
 protected:
  // The driver in the test's folder, with the screen library of the build.
  Outcome Headless(const std::string& arguments, const std::string& script) {
    return testing::RunHeadless(folder.path,
                                "--library-dir '" KAVELORN_LIBRARY_DIR "' " + arguments, script);
  }
  testing::TemporaryFolder folder;
};

// Counts line ends, so a last line without one is not included.
int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(HeadlessDriverTest, ASnapThenTheEnd) {
  const Outcome run = Headless("", "<snap>5");
  EXPECT_EQ(run.status, 0);
  // [^]* also matches line ends, which a dot would not. The times allow any moment in the first
  // 100 seconds after noon, 43200.
  const std::regex shape(
      "--- snap 1 t=432[0-9][0-9]\\.[0-9][0-9] waiting for a key\n╔═══[^]*"
      "\n--- end t=432[0-9][0-9]\\.[0-9][0-9] program ended\n[^]*");
  EXPECT_TRUE(std::regex_match(run.out, shape)) << run.out;
  // A picture is its heading and 25 rows, and there are two: the snap and the end.
  EXPECT_EQ(Lines(run.out), 2 * 26);
  EXPECT_NE(run.out.find("Rättning av Lotto- och Jokerkuponger"), std::string::npos)
      << "UTF-8 glyphs";
}

TEST_F(HeadlessDriverTest, TheScriptRunsOutWhileTheProgramWaits) {
  // With no keys the run ends at the first wait, which is a normal end with status 0. That wait
  // comes within half a second, before the clock would pass midnight.
  const Outcome run = Headless("--clock 86399.5", "");
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.out.rfind("--- end t=", 0), 0u) << run.out;
  const double end = testing::TimeOf(run.out.substr(0, run.out.find('\n')));
  EXPECT_GT(end, 86399.5) << "the clock starts at the fraction given";
  EXPECT_LT(end, 86400);
}

TEST_F(HeadlessDriverTest, AttributesAfterEachPicture) {
  const Outcome run = Headless("--attrs", "<snap>");
  // Each picture is followed by the attrs heading and 25 rows of attributes, 26 lines more.
  EXPECT_EQ(Lines(run.out), 2 * (26 + 26));
  const auto attributes = run.out.find("--- attrs\n");
  ASSERT_NE(attributes, std::string::npos);
  // The heading with its line end is 10 characters. An attribute row is 80 cells of two
  // hexadecimal digits and a line end, 161 characters.
  EXPECT_EQ(run.out.substr(attributes + 10, 161), [] {
    std::string frame;
    for (int column = 0; column < 80; ++column) frame += "1b";
    return frame + "\n";
  }()) << "the top line of the menu's frame, light cyan on blue";
}

TEST_F(HeadlessDriverTest, TheScriptMayBeAFile) {
  // The stream is a temporary, so the file is closed and complete before the driver starts.
  std::ofstream(folder.path / "keys.txt") << "<snap>\n<Enter>\n";
  const Outcome run = Headless("keys.txt", "");
  EXPECT_EQ(run.out.rfind("--- snap 1", 0), 0u) << run.out;
}

TEST_F(HeadlessDriverTest, WavWritesWhatTheSpeakerSounded) {
  // The x is a wrong key at the menu and sounds two tones, so there is something to record before
  // 5 ends the program.
  EXPECT_EQ(Headless("--wav out.wav", "x5").status, 0);
  EXPECT_EQ(testing::ReadWholeFile(folder.path / "out.wav").substr(0, 4), "RIFF");
  const Outcome unwritable = Headless("--wav no/such/folder/out.wav", "5");
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("cannot write no/such/folder/out.wav"), std::string::npos);
}

TEST_F(HeadlessDriverTest, PngWritesEverySnapshotAsAPicture) {
  EXPECT_EQ(Headless("--png pictures", "<snap>4<snap>").status, 0);
  for (const char* name : {"snap-1.png", "snap-2.png", "end.png"}) {
    const std::string png = testing::ReadWholeFile(folder.path / "pictures" / name);
    // 24 bytes reach to the end of the picture's size: 8 of signature, 4 of chunk length, 4 of
    // chunk type, then width and height with 4 each, high byte first. 0x02d0 is 720 and 0x0190 is
    // 400.
    ASSERT_GE(png.size(), 24u) << name;
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\xd0\0\0\x01\x90", 8)) << "720x400";
  }
  EXPECT_NE(testing::ReadWholeFile(folder.path / "pictures" / "snap-1.png"),
            testing::ReadWholeFile(folder.path / "pictures" / "snap-2.png"));
  // A plain file stands where a folder would have to be, so the path beneath it cannot be made.
  testing::WriteFile(folder.path / "taken", "a file");
  const Outcome blocked = Headless("--png taken/pictures", "");
  EXPECT_EQ(blocked.status, 1);
  EXPECT_NE(blocked.err.find("cannot make taken/pictures"), std::string::npos) << blocked.err;
}

TEST_F(HeadlessDriverTest, FramesWritesEveryPresentedFrameAndMarksTheSnapshots) {
  EXPECT_EQ(Headless("--frames frames.txt", "<snap>4<snap>").status, 0);
  const std::string frames = testing::ReadWholeFile(folder.path / "frames.txt");
  // The first group is the frame number and the second the cursor with its position and whether it
  // shows.
  const std::regex heading(
      "--- frame ([0-9]+) t=432[0-9]{2}\\.[0-9]{2} (cursor [0-9]+ [0-9]+ "
      "(?:shown|hidden))\n");
  int count = 0;
  std::string last;
  for (std::sregex_iterator it(frames.begin(), frames.end(), heading), end; it != end; ++it) {
    EXPECT_EQ(std::stoi((*it)[1]), ++count) << "numbered in order";
    const auto rows = it->position() + it->length();
    const auto attributes = frames.find("--- attrs\n", rows);
    EXPECT_EQ(Lines(frames.substr(rows, attributes - rows)), 25);
    // The cursor, the rows and the 25 rows of attributes.
    const std::string shown =
        (*it)[2].str() + frames.substr(rows, attributes + 10 + 25 * 161 - rows);
    EXPECT_NE(shown, last) << "a frame that shows as the last one is left out";
    last = shown;
  }
  EXPECT_GT(count, 10) << "the menu rises and the information slides, a frame a step";
  // A mark stands between frames, so one must follow the first mark: the slide that key 4 starts.
  const auto first_snap = frames.find("--- snap 1\n");
  const auto second_snap = frames.find("--- snap 2\n");
  ASSERT_NE(second_snap, std::string::npos);
  EXPECT_LT(first_snap, second_snap);
  EXPECT_NE(frames.find("--- frame", first_snap), std::string::npos) << "frames after a snap";
  EXPECT_EQ(frames.find("--- snap 3"), std::string::npos) << "the end is no snapshot";
  const Outcome unwritable = Headless("--frames no/such/folder/frames.txt", "");
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("cannot write no/such/folder/frames.txt"), std::string::npos);
}

TEST_F(HeadlessDriverTest, HelpPrintsTheUsage) {
  for (const char* asked : {"--help", "-h"}) {
    // Called without the fixture's --library-dir, so --help is the only argument.
    const Outcome help = testing::RunHeadless(folder.path, asked, "");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: kavelorn-headless [--attrs]", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("<snap>"), std::string::npos);
  }
}

TEST_F(HeadlessDriverTest, BadCommandLinesAndScriptsRunNothing) {
  // Status 2 with nothing on standard output means that the fault was found before the program
  // started. In the last entry the escape byte must come back as the text \x1B, so that the
  // message sends no control code to the terminal.
  const struct {
    const char* arguments;
    const char* script;
    const char* message;
  } cases[] = {
      {"", "ab<Bogus>", "line 1: unknown key name <Bogus>"},
      {"--colour", "", "unknown option --colour"},
      {"--clock", "", "--clock needs a value"},
      {"--wav", "", "--wav needs a value"},
      {"--clock 90000", "", "--clock takes seconds"},
      {"missing.txt", "", "cannot read missing.txt"},
      {".", "", "cannot read .: Is a directory"},
      {"", "<\x1b[31mred", "unclosed < at line 1, column 1: <\\x1B[31mred"},
  };
  for (const auto& c : cases) {
    const Outcome run = Headless(c.arguments, c.script);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// The script is read whole before anything runs, in a few bytes a key: the longest one taken
// runs in 440 MiB of address space (it needs some 330; at seven bytes a key and more it did
// not fit).
TEST_F(HeadlessDriverTest, TheLongestScriptRunsInBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's own memory takes no bound";
#endif
  std::string script(platform::headless::kLongestScript, 'x');
  script.front() = '5';  // the program ends at once; the rest is read, never typed
  // The limit is set in the shell that then starts the driver, which inherits it. ulimit -v counts
  // in KiB, so 450000 is about 440 MiB.
  const Outcome longest = testing::RunHeadless(
      folder.path, "--library-dir '" KAVELORN_LIBRARY_DIR "'", script, "ulimit -v 450000;");
  EXPECT_EQ(longest.status, 0) << longest.err;
  EXPECT_NE(longest.out.find("program ended"), std::string::npos) << longest.err;
}

// A byte more is refused, from standard input as from a file, and nothing runs.
TEST_F(HeadlessDriverTest, ALongerScriptIsRefused) {
  // The first 5 alone would end the program normally with a picture, so empty output shows that
  // not even the start of the script was run.
  const std::string script(platform::headless::kLongestScript + 1, '5');
  testing::WriteFile(folder.path / "long.txt", script);
  for (const char* arguments : {"", "long.txt"}) {
    const Outcome longer = Headless(arguments, script);
    EXPECT_EQ(longer.status, 2) << arguments;
    EXPECT_EQ(longer.out, "") << arguments;
    EXPECT_NE(longer.err.find("the script is longer than 64 MiB"), std::string::npos) << longer.err;
  }
}

}  // namespace
}  // namespace kavelorn
