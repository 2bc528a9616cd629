// The creation dialogue, run in this process and once through kavelorn-headless: the file it
// leaves, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#ifndef _WIN32
#include "support/OrdinaryUser.h"
#endif

namespace kavelorn::rowfile {
namespace {

// Each test has a folder of its own, but the runs within one test share it, so a later run finds
// the row file of the one before.
class RowFileDialogueTest : public ::testing::Test {
 protected:
  // The script holds the keys in order, and <snap> puts a picture of the screen into the output.
  // Sound is on because tests look for tone lines there.
  testing::Outcome Run(const std::string& script) {
    return testing::RunProgram(folder.path, script, {.sound = true});
  }
  std::string RowFile() const { return testing::ReadWholeFile(folder.path / "LOTTONR.FIL"); }
  // Files the dialogue left besides the row file: none, whatever happened.
  int TemporaryFiles() const {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
      // The leading dot tells these from LOTTONR.FIL and LOTTONR.BAK, which are not counted.
      count += entry.path().filename().string().starts_with(".LOTTONR") ? 1 : 0;
    }
    return count;
  }
  testing::TemporaryFolder folder;
};

// The menu key, the drive, then the dialogue.
constexpr const char* kStart = "1c";
constexpr const char* kNoJokers = "0<Enter>";

TEST_F(RowFileDialogueTest, TwoRowsAndOneJokerNumberGiveTheFileByteForByte) {
  KAVELORN_NEEDS_POSIX_PROCESSES("it runs kavelorn-headless through a POSIX shell");
  // Two rows, each accepted with j, then one joker number, whose seventh digit fills the field so
  // that no Enter follows. The 5 comes after the dialogue, and the program must then end.
  const auto run = testing::RunHeadless(folder.path, "--library-dir '" KAVELORN_LIBRARY_DIR "'",
                                        std::string(kStart) +
                                            "2<Enter>03 08 11 15 23 34 35<Enter>j01 02 13 14 25 "
                                            "26 33<Enter>j1<Enter>3811152j5");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find(" program ended\n"), std::string::npos) << run.out;
  // A count has a sign place before it and a blank after. A row ends in a blank, its 21st column,
  // while a joker number has none.
  EXPECT_EQ(RowFile(),
            " 2 \r\n03,08,11,15,23,34,35 \r\n01,02,13,14,25,26,33 \r\n 1 \r\n3811152\r\n");
  EXPECT_EQ(TemporaryFiles(), 0);
}

TEST_F(RowFileDialogueTest, CountsAreRoundedHalvesToEvenAndMayBeZeroOrNegative) {
  struct Case {
    const char* typed;
    const char* file;
  };
  // An empty field counts as 0, and -.5 rounds to 0 without a minus sign. A negative count is
  // written as it is but asks for no rows.
  const Case cases[] = {
      {"", " 0 \r\n 0 \r\n"},    {"0", " 0 \r\n 0 \r\n"},   {"-3", "-3 \r\n 0 \r\n"},
      {"0.4", " 0 \r\n 0 \r\n"}, {"-.5", " 0 \r\n 0 \r\n"},
  };
  for (const Case& c : cases) {
    Run(std::string(kStart) + c.typed + "<Enter>" + kNoJokers);
    EXPECT_EQ(RowFile(), c.file) << '"' << c.typed << '"';
  }
  struct Heading {
    const char* typed;
    const char* row1;
  };
  // Halves go to the even neighbour, 2.5 down to 2 and 3.5 up to 4. The scripts stop after the
  // count, so just the heading is checked.
  for (const Heading& h :
       {Heading{"2.5", "2 rader skall inmatas"}, Heading{"3.5", "4 rader skall inmatas"},
        Heading{"3E4", "30000 rader skall inmatas"}}) {
    const auto run = Run(std::string(kStart) + h.typed + "<Enter><snap>");
    EXPECT_NE(run.out.find(std::string("waiting for a key\n") + h.row1 + "\n"), std::string::npos)
        << h.typed;
  }
}

TEST_F(RowFileDialogueTest, ACountTooLargeForTheFileIsRefusedWithThreeTonesAndAskedAgain) {
  // -4E4 fills the field, which ends it without Enter.
  const auto run = Run(std::string(kStart) + "1E5<Enter><snap>-4E4<snap>0<Enter>" + kNoJokers);
  EXPECT_EQ(RowFile(), " 0 \r\n 0 \r\n");
  const std::string before_snap1 = run.out.substr(0, run.out.find("--- snap 1"));
  const auto tones = testing::TimedTones(before_snap1);
  ASSERT_GE(tones.size(), 3u) << before_snap1;
  const double three[] = {524, 640, 756};
  // The last three tones are compared, since others may come earlier. The size asserted above
  // keeps the unsigned subtraction from wrapping.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tones[tones.size() - 3 + i].frequency_hz, three[i]);
  EXPECT_NE(run.out.find("tone 756.00 0.439\n--- snap 2"), std::string::npos) << "-40000 too";
  const auto snap2 = run.out.find("--- snap 2");
  // The question must be the last text on the screen, as a number left in the field would follow
  // it.
  const std::string asked_again = run.out.substr(snap2, run.out.find("--- end") - snap2);
  EXPECT_TRUE(asked_again.ends_with("\nHur många rader skall ingå i filen :\n"))
      << "asked again from an empty field: " << asked_again;
}

TEST_F(RowFileDialogueTest, NAtTheQuestionRepeatsTheEntryAndOtherKeysAccept) {
  // The first row is turned down with n, typed anew and accepted with Enter; the second is turned
  // down with N and its replacement accepted with J. Of the joker numbers, 1234567 is turned down,
  // 7654321 is accepted with x, and abcdefg shows that letters pass.
  Run(std::string(kStart) +
      "2<Enter>03 08 11 15 23 34 35<Enter>n01 02 13 14 25 26 33<Enter><Enter>"
      "04 05 06 07 08 09 10<Enter>N11 12 13 14 15 16 17<Enter>J2<Enter>1234567n7654321x"
      "abcdefgj");
  EXPECT_EQ(RowFile(),
            " 2 \r\n01,02,13,14,25,26,33 \r\n11,12,13,14,15,16,17 \r\n 2 \r\n7654321\r\n"
            "abcdefg\r\n");
}

TEST_F(RowFileDialogueTest, AShortJokerNumberGetsThreeTonesAndIsAskedAgain) {
  // Five characters and Enter fall short of the seven a joker number has, so the entry is refused
  // and the next keys fill the field from its start.
  const auto run = Run(std::string(kStart) + "0<Enter>1<Enter>12345<Enter><snap>3811152j");
  EXPECT_EQ(RowFile(), " 0 \r\n 1 \r\n3811152\r\n");
  EXPECT_NE(run.out.find("tone 756.00"), std::string::npos);
  EXPECT_NE(run.out.find("Jokernr  1\n\n"), std::string::npos) << "the same number, an empty field";
}

TEST_F(RowFileDialogueTest, TheDriveQuestionWaitsForALetterAToF) {
  // x, g, 1 and Enter name no drive, so the question still stands at the second snapshot. D then
  // shows that a capital is taken like the small c elsewhere.
  const auto run = Run("1<snap>xg1<Enter><snap>D0<Enter>0<Enter>");
  const std::string question = "Till vilken  drive [A B C D E F ] skall filen LOTTONR.FIL läggas\n";
  EXPECT_NE(run.out.find(question + "--- snap 2"), std::string::npos) << run.out;
  EXPECT_EQ(RowFile(), " 0 \r\n 0 \r\n");
  EXPECT_EQ(run.out.find("tone 524"), std::string::npos) << "other keys are ignored silently";
}

TEST_F(RowFileDialogueTest, ACharacterInTheLastColumnOfARowIsAFormatError) {
  const auto run =
      Run(std::string(kStart) + "1<Enter>03 08 11 15 23 34 357<snap>x03 08 11 15 23 34 35<Enter>j" +
          kNoJokers);
  EXPECT_NE(run.out.find("Felaktigt format !"), std::string::npos);
  EXPECT_EQ(RowFile(), " 1 \r\n03,08,11,15,23,34,35 \r\n 0 \r\n");
}

TEST_F(RowFileDialogueTest, ADialogueThatEndsEarlyLeavesTheOldFileAsItWas) {
  testing::WriteFile(folder.path / "LOTTONR.FIL", " 1 \r\n01,02,03,04,05,06,07 \r\n 0 \r\n");
  // The keys run out with one of two rows entered, so the old bytes must still be there: an
  // incomplete file may not take their place.
  Run(std::string(kStart) + "2<Enter>03 08 11 15 23 34 35<Enter>j");
  EXPECT_EQ(RowFile(), " 1 \r\n01,02,03,04,05,06,07 \r\n 0 \r\n");
  EXPECT_EQ(TemporaryFiles(), 0);
}

#ifndef _WIN32
// A row file that could not take the old one's place is refused as soon as the drive is
// chosen: the run ends in the fatal report naming the cause, before any row is typed, and
// leaves the folder as it was. (On Windows the runtime's own tests hold these cases.)
TEST_F(RowFileDialogueTest, AFileThatCouldNotBePutInPlaceIsRefusedRightAfterTheDrive) {
  KAVELORN_NEEDS_POSIX_PROCESSES("it runs the dialogue as another user");
  const std::string old_file = " 0 \r\n 0 \r\n";
  const struct {
    const char* what;
    void (*arrange)(const std::filesystem::path& at);
    const char* report;
  } cases[] = {
      {"a folder named as the backup",
       [](const std::filesystem::path& at) {
         // With the folder and the old file open to all users, the folder in the backup's place is
         // the one obstacle.
         std::filesystem::create_directory(at / "LOTTONR.BAK");
         std::filesystem::permissions(at, std::filesystem::perms::all);
         std::filesystem::permissions(at / "LOTTONR.FIL", std::filesystem::perms::all);
       },
       "Path/File access error in module KAVELORN"},
      {"another user's file in a shared sticky folder",
       [](const std::filesystem::path& at) {
         // In a sticky folder a file may be renamed or removed by its owner, the folder's owner or
         // the superuser, so write permission on the file itself does not help another user.
         std::filesystem::permissions(
             at, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
         std::filesystem::permissions(at / "LOTTONR.FIL", std::filesystem::perms::all);
         ASSERT_EQ(::chown((at / "LOTTONR.FIL").c_str(), testing::kNobody + 1, 0), 0);
       },
       "Permission denied in module KAVELORN"},
  };
  for (const auto& c : cases) {
    const testing::TemporaryFolder place;
    testing::WriteFile(place.path / "LOTTONR.FIL", old_file);
    c.arrange(place.path);
    const auto before = testing::NamesIn(place.path);
    const bool refused = testing::HoldsForOrdinaryUser(place.path, [&] {
      const auto run =
          testing::RunProgram(place.path, "1c<snap>2<Enter>03 08 11 15 23 34 35<Enter>j");
      // The report alone is not enough: if the question for the row count is there too, the
      // refusal came too late.
      return run.out.find(c.report) != std::string::npos &&
             run.out.find("Hur många rader") == std::string::npos;
    });
    EXPECT_TRUE(refused) << c.what;
    EXPECT_EQ(testing::ReadWholeFile(place.path / "LOTTONR.FIL"), old_file) << c.what;
    EXPECT_EQ(testing::NamesIn(place.path), before) << c.what << ": nothing left behind";
  }
}
#endif

TEST_F(RowFileDialogueTest, CopiesInOneFolderEachCompleteTheirDialogue) {
  KAVELORN_NEEDS_POSIX_PROCESSES("it runs copies of kavelorn-headless through a POSIX shell");
  constexpr int kCopies = 16;
  constexpr int kRows = 400;  // long enough for the copies' dialogues to overlap
  std::string command = "cd '" + folder.path.string() + "' || exit 1;";
  std::vector<std::string> files;
  for (int copy = 0; copy < kCopies; ++copy) {
    // Seven digits that differ for each copy, 1000000 to 1000015, so the last line of a file tells
    // whose it is.
    const std::string joker = std::to_string(1000000 + copy);
    std::string script = std::string(kStart) + std::to_string(kRows) + "<Enter>";
    for (int row = 0; row < kRows; ++row) script += "03 08 11 15 23 34 35<Enter>j";
    script += "1<Enter>" + joker + "j5";
    testing::WriteFile(folder.path / ("keys" + std::to_string(copy)), script);
    std::string file = " " + std::to_string(kRows) + " \r\n";
    for (int row = 0; row < kRows; ++row) file += "03,08,11,15,23,34,35 \r\n";
    files.push_back(file + " 1 \r\n" + joker + "\r\n");
    // Each copy runs in the background with its own output and stores its exit status in a file,
    // because a plain wait returns 0 whatever the copies returned.
    command += " { '" KAVELORN_HEADLESS "' --library-dir '" KAVELORN_LIBRARY_DIR "' keys" +
               std::to_string(copy) + " > out" + std::to_string(copy) + " 2>&1; echo $? > status" +
               std::to_string(copy) + "; } &";
  }
  ASSERT_EQ(std::system((command + " wait").c_str()), 0);
  for (int copy = 0; copy < kCopies; ++copy) {
    const std::string out = testing::ReadWholeFile(folder.path / ("out" + std::to_string(copy)));
    EXPECT_EQ(testing::ReadWholeFile(folder.path / ("status" + std::to_string(copy))), "0\n");
    EXPECT_NE(out.find(" program ended\n"), std::string::npos)
        << copy << ": " << out.substr(0, 200);
  }
  // Any copy may finish last, but the bytes must equal one copy's whole file; a mixture of two
  // matches none.
  const auto written = [&](const std::string& bytes) {
    return std::find(files.begin(), files.end(), bytes) != files.end();
  };
  EXPECT_TRUE(written(RowFile()));
  EXPECT_TRUE(written(testing::ReadWholeFile(folder.path / "LOTTONR.BAK")));
  // Every copy writes different bytes, so equal files would mean that the backup is not the file
  // of an earlier copy.
  EXPECT_NE(testing::ReadWholeFile(folder.path / "LOTTONR.BAK"), RowFile());
  EXPECT_EQ(TemporaryFiles(), 0);
}

}  // namespace
}  // namespace kavelorn::rowfile
