// kavelorn-headless from the outside: its command line, script errors, snapshots, exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TestMachine.h"

namespace kavelorn {
namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

class HeadlessDriverTest : public ::testing::Test {
 protected:
  // Runs the driver in the test's folder with the script on standard input.
  Outcome Headless(const std::string& arguments, const std::string& script) {
    std::ofstream(folder.path / "script.txt", std::ios::binary) << script;
    const std::string command = "cd '" + folder.path.string() + "' && '" KAVELORN_HEADLESS "' " +
                                arguments + " < script.txt > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            testing::ReadWholeFile(folder.path / "out.txt"),
            testing::ReadWholeFile(folder.path / "err.txt")};
  }
  testing::TemporaryFolder folder;
};

int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(HeadlessDriverTest, ASnapThenTheEnd) {
  const Outcome run = Headless("", "<snap>x");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("--- snap 1 t=43200.00 waiting for a key\n", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("\n--- end t=43200.00 program ended\n"), std::string::npos);
  EXPECT_EQ(Lines(run.out), 2 * 26);
  EXPECT_NE(run.out.find("║      KAVELORN      ║"), std::string::npos) << "UTF-8 glyphs";
}

TEST_F(HeadlessDriverTest, TheScriptRunsOutWhileTheProgramWaits) {
  const Outcome run = Headless("--clock 86399.5", "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("--- end t=86399.50 waiting for a key\n", 0), 0u) << run.out;
}

TEST_F(HeadlessDriverTest, AttributesAfterEachPicture) {
  const Outcome run = Headless("--attrs", "<snap>");
  EXPECT_EQ(Lines(run.out), 2 * (26 + 26));
  const auto attributes = run.out.find("--- attrs\n");
  ASSERT_NE(attributes, std::string::npos);
  EXPECT_EQ(run.out.substr(attributes + 10, 161), std::string(160, '0') + "\n");
  EXPECT_NE(run.out.find("1e1e1e"), std::string::npos) << "the yellow on blue title";
}

TEST_F(HeadlessDriverTest, TheScriptMayBeAFile) {
  std::ofstream(folder.path / "keys.txt") << "<snap>\n<Enter>\n";
  const Outcome run = Headless("keys.txt", "");
  EXPECT_EQ(run.out.rfind("--- snap 1", 0), 0u) << run.out;
}

TEST_F(HeadlessDriverTest, WavWritesWhatTheSpeakerSounded) {
  EXPECT_EQ(Headless("--wav out.wav", "x").status, 0);
  EXPECT_EQ(testing::ReadWholeFile(folder.path / "out.wav").substr(0, 4), "RIFF");
  const Outcome unwritable = Headless("--wav no/such/folder/out.wav", "x");
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("cannot write no/such/folder/out.wav"), std::string::npos);
}

TEST_F(HeadlessDriverTest, BadCommandLinesAndScriptsRunNothing) {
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
  };
  for (const auto& c : cases) {
    const Outcome run = Headless(c.arguments, c.script);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace kavelorn
