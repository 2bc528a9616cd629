// Which bytes are a row file, and an upload taken or refused by them.
#include <gtest/gtest.h>

#include "app/RowFileCheck.h"
#include "app/RowFileUpload.h"
#include "support/TestMachine.h"

namespace kavelorn::app {
namespace {

// Count 2 and its two rows, then count 1 and its one Joker number. Every line ends in CR LF, so a
// stored upload of it can be compared byte for byte.
constexpr const char* kTwoRows =
    " 2 \r\n01,02,03,04,05,06,07 \r\n03,11,17,22,28,31,34 \r\n 1 \r\n3811152\r\n";

TEST(RowFileCheckTest, OnlyTextOfTheRowFilesShapeWithMatchingCountsIsARowFile) {
  using namespace std::string_literals;
  const struct {
    const char* what;
    // A std::string with its own length, since the picture and UTF-16 cases hold NUL bytes; their
    // s suffix keeps what follows the first one.
    std::string bytes;
    std::optional<std::string> problem;
  } cases[] = {
      // As the creation dialogue writes them.
      {"rows and Joker numbers", kTwoRows, std::nullopt},
      {"no rows, no Joker numbers", " 0 \r\n 0 \r\n", std::nullopt},
      {"counts typed below zero", "-3 \r\n-1 \r\n", std::nullopt},
      // Edited elsewhere.
      {"LF line ends", " 1 \n01,02,03,04,05,06,07 \n 0 \n", std::nullopt},
      {"a Ctrl-Z at the end", " 0 \r\n 0 \r\n\x1A", std::nullopt},
      {"a wrong row, which the check shows", " 1 \r\n01,02,03,04,05,06,99 \r\n 0 \r\n",
       std::nullopt},
      {"empty", "", "Filen är tom."},
      {"a picture", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, "Rad 2 har ett tecken som ingen radfil har."},
      {"text that reads as no rows", "PNG\r\n 0 \r\n", "Rad 1 är inget antal."},
      {"UTF-16 text", "\xFF\xFE \0 0\0 \0\r\0\n\0"s, "Rad 1 har ett tecken som ingen radfil har."},
      {"a Ctrl-Z before the end", " 0 \r\n\x1A 0 \r\n",
       "Rad 2 har ett tecken som ingen radfil har."},
      {"a CR alone", " 0 \r 0 \r\n", "Rad 1 slutar inte med CR LF eller LF."},
      {"a last line not ended", " 0 \r\n 0 ", "Rad 2 slutar inte med CR LF eller LF."},
      {"fewer rows than it says", " 3 \r\n01,02,03,04,05,06,07 \r\n 0 \r\n",
       "Rad 3 går inte att läsa (Input past end of file)."},
      {"no Joker section", " 1 \r\n01,02,03,04,05,06,07 \r\n",
       "Rad 3 saknas: filen har färre rader än den säger."},
      {"more Joker numbers than it says", " 0 \r\n 1 \r\n1234567\r\n7654321\r\n",
       "Rad 4 är en rad för mycket: filen har fler rader än den säger."},
      {"a row of six numbers", " 1 \r\n01,02,03,04,05,06 \r\n 0 \r\n",
       "Rad 2 går inte att läsa (Input past end of file)."},
      {"a row of eight numbers", " 1 \r\n01,02,03,04,05,06,07,08 \r\n 0 \r\n",
       "Rad 2 har mer än den ska ha."},
      {"a count no row file holds", " 99999 \r\n", "Rad 1 går inte att läsa (Overflow)."},
  };
  for (const auto& c : cases) {
    const RowFileLines file = CheckRowFile(c.bytes);
    EXPECT_EQ(file.problem, c.problem) << c.what;
    // Lines and a problem exclude each other: a refused file gives back no lines, and an accepted
    // one gives some even when both its counts are 0.
    EXPECT_EQ(file.lines.empty(), file.problem.has_value()) << c.what;
  }
}

class RowFileUploadTest : public ::testing::Test {
 protected:
  std::string Read(const char* name) const { return testing::ReadWholeFile(folder.path / name); }
  // Declared before drives, whose initialiser reads folder.path; members are built in the order
  // they are declared.
  testing::TemporaryFolder folder;
  platform::Drives drives = platform::Drives::AllIn(folder.path);
};

TEST_F(RowFileUploadTest, ARowFileIsTakenWithCrLfAndTheOldOneBecomesTheBackup) {
  // LF line ends and a closing Ctrl-Z go in, but CR LF and no Ctrl-Z are stored, so the bytes are
  // not simply copied.
  const UploadAnswer first = TakeUploadedRowFile(drives, " 0 \n 0 \n\x1A");
  EXPECT_EQ(first.message, "Radfilen är inläst.");
  EXPECT_TRUE(first.taken);
  EXPECT_EQ(Read("LOTTONR.FIL"), " 0 \r\n 0 \r\n");
  // Now there is an old file to keep, so the message names the backup, which the first one did
  // not.
  const UploadAnswer second = TakeUploadedRowFile(drives, kTwoRows);
  EXPECT_EQ(second.message, "Radfilen är inläst. Den förra finns kvar som LOTTONR.BAK.");
  EXPECT_EQ(Read("LOTTONR.FIL"), kTwoRows);
  EXPECT_EQ(Read("LOTTONR.BAK"), " 0 \r\n 0 \r\n");
  EXPECT_EQ(testing::NamesIn(folder.path),
            (std::vector<std::string>{"LOTTONR.BAK", "LOTTONR.FIL"}));
}

TEST_F(RowFileUploadTest, WhatIsNoRowFileIsRefusedAndChangesNothing) {
  testing::WriteFile(folder.path / "LOTTONR.FIL", kTwoRows);
  // Byte 0x89 is not itself a refused character, so this single line fails as a count. The longer
  // picture in the table is stopped by the Ctrl-Z in its second line before its first line is
  // judged as a count.
  const UploadAnswer answer = TakeUploadedRowFile(drives, "\x89PNG\r\n");
  EXPECT_EQ(answer.message, "Rad 1 är inget antal. Radfilen är oförändrad.");
  EXPECT_FALSE(answer.taken);
  EXPECT_EQ(Read("LOTTONR.FIL"), kTwoRows);
  // A refusal must not leave a backup behind either.
  EXPECT_EQ(testing::NamesIn(folder.path), std::vector<std::string>{"LOTTONR.FIL"});
}

}  // namespace
}  // namespace kavelorn::app
