// Every pause, slide and sound length a player meets, pinned here once, to the virtual clock's
// hundredth; other tests match times loosely.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProgramRun.h"

namespace kavelorn {
namespace {

// The numbers 01 to 11 in two digits each, then a j.
constexpr const char* kDraw = "0102030405060708091011j";

struct Case {
  const char* what;
  std::string script;
  // An empty optional, written {}, leaves the folder without the file, while "" writes a file of
  // no bytes, as the missing-file case does.
  std::optional<std::string> row_file;  // the LOTTONR.FIL the run starts with
  // Each is only the beginning of a line, so a case can leave out what it does not pin.
  std::vector<std::string> lines;       // lines of the output, in this order
  // Seconds since midnight, noon unless a case says otherwise. From 86399 the farewell's 3.84
  // seconds pass midnight at 86400 and end at 2.84.
  double clock = 43200;
};

TEST(TimingTest, PausesSlidesAndSounds) {
  // The row 20 to 26 shares no number with kDraw, so only the Joker number can win in the case
  // that uses this.
  const std::string no_win_with_joker = " 1 \r\n20,21,22,23,24,25,26 \r\n 1 \r\n3811152\r\n";
  const Case cases[] = {
      {"the menu rises", "<snap>", {}, {"--- snap 1 t=43200.31 waiting for a key"}},
      {"information slides down, the menu slides back",
       "4<snap><Right><snap>",
       {},
       {"--- snap 1 t=43200.63", "--- snap 2 t=43200.95"}},
      {"the farewell slides in and stays 3 seconds", "5", {}, {"--- end t=43203.84 program ended"}},
      {"the same across midnight", "5", {}, {"--- end t=2.84 program ended"}, 86399},
      {"a wrong menu key: 4 ticks, then 6",
       "a",
       {},
       {"sound t=43200.318 tone 524.00 0.219", "sound t=43200.538 tone 640.00 0.329"}},
      {"the missing-file screen stays 5 seconds after its 3",
       "2<snap>3",
       "",
       {"--- snap 1 t=43200.31", "--- end t=43205.31 program ended"}},
      {"a refused count: three tones",
       "1c1E5<Enter>0<Enter>0<Enter>",
       {},
       {"sound t=43202.318 tone 524.00 0.219", "sound t=43202.538 tone 640.00 0.329",
        "sound t=43202.867 tone 756.00 0.439"}},
      {"a whole creation",
       "1c2<Enter>03 08 11 15 23 34 35<Enter>j01 02 13 14 25 26 33<Enter>j1<Enter>3811152j5",
       {},
       {"--- end t=43206.47 program ended"}},
      {"a lotto win and its tune",
       std::string("2") + kDraw,
       " 1 \r\n01,02,03,04,05,06,07 \r\n 0 \r\n",
       {"--- end t=43230.34"}},
      {"a Joker win and its tune",
       std::string("2") + kDraw + "3811152",
       no_win_with_joker,
       {"--- end t=43221.43"}},
  };
  for (const Case& c : cases) {
    testing::TemporaryFolder folder;
    if (c.row_file) testing::WriteFile(folder.path / "LOTTONR.FIL", *c.row_file);
    // The cast drops any fraction, so clock has to be in whole seconds for the expected times to
    // hold.
    const platform::headless::HeadlessOptions options = {
        .sound = true, .start_since_midnight = std::chrono::seconds(static_cast<int>(c.clock))};
    const std::string out = testing::RunProgram(folder.path, c.script, options).out;
    std::istringstream lines(out);
    std::string line;
    for (const std::string& expected : c.lines) {
      // The stream is not rewound between expected lines, which is what enforces their order. A
      // line that is not found uses up the rest of the output, so the later ones of the same case
      // fail with it.
      while (std::getline(lines, line) && !line.starts_with(expected)) {
      }
      EXPECT_TRUE(line.starts_with(expected)) << c.what << ": no " << expected << " in\n" << out;
    }
  }
}

}  // namespace
}  // namespace kavelorn
