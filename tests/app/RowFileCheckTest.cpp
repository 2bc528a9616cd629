#include <gtest/gtest.h>

#include "app/RowFileCheck.h"
#include "support/TestMachine.h"

namespace kavelorn::app {
namespace {

TEST(RowFileCheckTest, AFileIsTakenWhenACheckReadsItThrough) {
  const struct {
    const char* what;
    std::string bytes;
    std::optional<std::string> problem;
  } cases[] = {
      {"rows and Joker numbers",
       " 2 \r\n01,02,03,04,05,06,07 \r\n03,11,17,22,28,31,34 \r\n 1 \r\n3811152\r\n", std::nullopt},
      {"no rows, no Joker numbers", " 0 \r\n 0 \r\n", std::nullopt},
      {"a wrong row, which the check shows", " 1 \r\n01,02,03,04,05,06,99 \r\n 0 \r\n",
       std::nullopt},
      {"empty", "", "Filen är tom."},
      {"fewer rows than it says", " 3 \r\n01,02,03,04,05,06,07 \r\n 0 \r\n",
       "Filen går inte att läsa som radfil (Input past end of file)."},
      {"no Joker section", " 1 \r\n01,02,03,04,05,06,07 \r\n",
       "Filen går inte att läsa som radfil (Input past end of file)."},
      {"a count no row file holds", " 99999 \r\n",
       "Filen går inte att läsa som radfil (Overflow)."},
  };
  for (const auto& c : cases) {
    const testing::TemporaryFolder folder;
    testing::WriteFile(folder.path / "LOTTONR.FIL", c.bytes);
    EXPECT_EQ(RowFileProblem(folder.path), c.problem) << c.what;
  }
}

TEST(RowFileCheckTest, NoFileIsNoRowFile) {
  const testing::TemporaryFolder folder;
  EXPECT_EQ(RowFileProblem(folder.path), "Filen går inte att läsa som radfil (File not found).");
}

}  // namespace
}  // namespace kavelorn::app
