// Check runs, in this process and a few through kavelorn-headless: a row file in the folder, the
// keys of a player, and the screens the checks leave at their waits for a key.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <string>
#include <vector>

#include "check/VictoryTunes.h"
#include "platform/Cp437.h"
#include "support/ProgramRun.h"

namespace kavelorn {
namespace {

using testing::Snapshot;
using testing::Snapshots;

// Main numbers 1 to 7 and bonus numbers 8 to 11, confirmed.
constexpr const char* kDraw = "0102030405060708091011j";
// Shares no number with kDraw, main or bonus, so such a row counts 0 and 0 and sounds no win.
constexpr const char* kNoWin = "20,21,22,23,24,25,26 ";

// Each list is preceded by its count on a line of its own, and the count is that of the strings
// passed. One row and no Joker numbers give " 1 ", the row and " 0 ", each ended by CR LF.
std::string RowFile(const std::vector<std::string>& rows, const std::vector<std::string>& jokers) {
  std::string file = " " + std::to_string(rows.size()) + " \r\n";
  for (const std::string& row : rows) file += row + "\r\n";
  file += " " + std::to_string(jokers.size()) + " \r\n";
  for (const std::string& joker : jokers) file += joker + "\r\n";
  return file;
}

// The characters of a snapshot row from a column (from 1), however many bytes each takes.
std::string Text(const Snapshot& snap, int row, int column, int length) {
  std::string_view line = snap.rows.at(row - 1);
  std::string text;
  // Decodes from the start of the line, because a column can only be found by counting characters.
  // A line that ends early goes on as blanks of length 0, so a row stored without its trailing
  // blanks still compares equal to a blank field.
  for (int at = 1; at < column + length; ++at) {
    const platform::Utf8Char next =
        line.empty() ? platform::Utf8Char{U' ', 0} : platform::DecodeUtf8(line);
    line.remove_prefix(next.length);
    if (at >= column) platform::AppendUtf8(text, next.character);
  }
  return text;
}

// The tones of one victory tune, played alone.
int TonesOf(check::VictoryTune tune) {
  // The machine gets an empty script and sound on, so its output holds the tones of this tune and
  // no others. Tests multiply the result by the wins they expect instead of fixing a number of
  // tones.
  testing::TestMachine test("", {.sound = true});
  runtime::Sound sound(test.machine());
  runtime::StoredTexts tunes(check::kVictoryTunes);
  check::PlayVictoryTune(tunes, sound, tune);
  return static_cast<int>(testing::TimedTones(test.out.str()).size());
}

class CheckRunTest : public ::testing::Test {
 protected:
  // Writes the row file first, runs the whole script in this process and keeps the output in
  // outcome for Count. The snapshots returned are one for each <snap> reached and a last one for
  // the screen at the end, so a script without <snap> still gives one.
  std::vector<Snapshot> Run(const std::string& script, const std::string& row_file) {
    testing::WriteFile(folder.path / "LOTTONR.FIL", row_file);
    outcome = testing::RunProgram(folder.path, script, {.sound = true});
    return Snapshots(outcome.out);
  }
  // Searches the output of the latest Run, so it must be called before another Run replaces it.
  int Count(const std::string& what) const {
    int count = 0;
    for (auto at = outcome.out.find(what); at != std::string::npos;
         at = outcome.out.find(what, at + 1)) {
      ++count;
    }
    return count;
  }
  testing::TemporaryFolder folder;
  testing::Outcome outcome;
};

// 34 characters but 37 bytes in UTF-8, which is why the tests read it through Text with a length
// of 34.
constexpr const char* kClosingPrompt = "Hit <ENTER> för återgång till MENY";

TEST_F(CheckRunTest, AMissingFileIsSaidOnRow24AndOnlyEnterGoesBack) {
  KAVELORN_NEEDS_POSIX_PROCESSES("it runs kavelorn-headless through a POSIX shell");
  // The folder is left empty here, whereas Run would write a LOTTONR.FIL. Three snaps and the end
  // make the four screens.
  const auto snaps = testing::RunHeadless(folder.path, "--library-dir '" KAVELORN_LIBRARY_DIR "'",
                                          "2<snap>x<Esc><F1><snap><Enter><snap>");
  const auto shown = Snapshots(snaps.out);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].rows[23], "              Filen LOTTONR.FIL saknas ! Tryck på ENTER !");
  EXPECT_EQ(shown[1].rows, shown[0].rows) << "other keys do nothing";
  EXPECT_EQ(shown[2].rows[23], "") << "the menu again";
  EXPECT_EQ(Text(shown[2], 10, 23, 36), "Rättning av Lotto- och Jokerkuponger");
}

TEST_F(CheckRunTest, AnEmptyFileGivesTheMissingFileScreenAndItsThreeChoices) {
  // The digits alternate between two screens: 2 starts a check, 1 returns to the menu, 3 starts a
  // check, 2 returns, 2 starts the last check and 3 ends the program. Each x falls on the missing
  // file screen, where it must be ignored.
  const auto snaps = Run("2<snap>x1<snap>3<snap>2<snap>2<snap>x3", "");
  ASSERT_EQ(snaps.size(), 6u);
  EXPECT_EQ(snaps[0].rows[0], "Någon fil med namnet LOTTONR.FIL finns ej på drive");
  EXPECT_EQ(snaps[0].rows[2], "Välj [1] Återgå och titta på manualen samt skapa filen.");
  EXPECT_EQ(snaps[0].rows[4], "     [2] Lägga en annan diskett i angiven drive och testa ånyo");
  EXPECT_EQ(snaps[0].rows[6], "     [3] Avsluta programmet.");
  EXPECT_NE(snaps[1].rows[9].find("Rättning av Lotto"), std::string::npos) << "1: the menu";
  EXPECT_EQ(snaps[2].rows[0], snaps[0].rows[0]) << "key 3 of the menu checks too";
  EXPECT_NE(snaps[3].rows[9].find("Rättning av Lotto"), std::string::npos) << "2: the menu";
  const Snapshot& end = snaps[5];
  EXPECT_EQ(end.rows[0], snaps[0].rows[0]) << "3 ends with the screen left";
  EXPECT_TRUE(end.heading.ends_with("program ended"));
  // snaps[4] was taken at the wait before the last keys, so the difference to the end is the time
  // the screen was left standing.
  const double stayed = testing::TimeOf(end.heading) - testing::TimeOf(snaps[4].heading);
  EXPECT_GE(stayed, 5) << "at least 5 seconds";
  EXPECT_LT(stayed, 5.1);
  EXPECT_EQ(Count("tone"), 0) << "keys other than 1 to 3 do nothing";
}

TEST_F(CheckRunTest, OneDrawListsEveryRowAndAnnouncesTheWins) {
  // Row 2 has 1 to 4 and bonus number 8, so 4 and 1; row 5 has 1 to 3 and 8 to 11, so 3 and 4. Row
  // 7 repeats 05 and each repeat counts, giving 7. The 357 in row 6 matches nothing.
  const auto snaps =
      Run(std::string("2") + kDraw,
          RowFile({"01,02,03,04,20,21,22 ", "01,02,03,04,08,21,22 ", "01,02,03,04,05,21,22 ",
                   "01,02,03,04,05,06,07 ", "01,02,03,08,09,10,11 ", "20,21,22,23,24,25,357",
                   "05,05,05,05,05,05,05 "},
                  {}));
  ASSERT_EQ(snaps.size(), 1u);
  const Snapshot& page = snaps[0];
  struct Listed {
    const char* number;
    const char* main;
    const char* bonus;
  };
  const Listed listed[] = {{"    1", "4", "0"}, {"    2", "4", "1"}, {"    3", "5", "0"},
                           {"    4", "7", "0"}, {"    5", "3", "4"}, {"    6", "0", "0"},
                           {"    7", "7", "0"}};
  // The list begins on display row 4, with the row number right-aligned in columns 4 to 8, the
  // main count in column 14 and the bonus count in column 24.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(Text(page, 4 + i, 4, 5), listed[i].number) << "row " << i + 1;
    EXPECT_EQ(Text(page, 4 + i, 14, 1), listed[i].main) << "row " << i + 1;
    EXPECT_EQ(Text(page, 4 + i, 24, 1), listed[i].bonus) << "row " << i + 1;
  }
  EXPECT_EQ(Text(page, 20, 23, 29), "Grattis till vinsten i rad  7") << "the latest win";
  EXPECT_EQ(Text(page, 24, 23, 34), kClosingPrompt) << "no Joker numbers: over the lotto page";
  // Four wins, each with the whole lotto tune.
  EXPECT_EQ(Count(" tone "), 4 * TonesOf(check::VictoryTune::kLotto));
  // The run starts at noon, 43200 seconds after midnight. Four tunes of more than 22 seconds put
  // the end over 88 seconds later.
  EXPECT_GT(testing::TimeOf(page.heading) - 43200, 4 * 22);
}

TEST_F(CheckRunTest, TheFormBlanksATwiceTypedNumberRingsForOthersAndComesBackOnN) {
  // 01 twice, 00, 36 and -5 for main number 2, which then is 7; N at the question.
  const std::string first_entry = "01 01 00 36 -5 7<Enter> 02 03 04 05 06 08 09 10 11 n";
  std::string typed = "2";
  for (const char key : first_entry) {
    // The spaces only set the entries apart for the reader and are dropped before typing. Two
    // digits complete an entry; the single 7 needs its <Enter>.
    if (key != ' ') typed += key;
  }
  // The row holds the seven main numbers in another order than they were typed, and still counts
  // 7.
  const auto snaps = Run(typed + "<snap>" + kDraw, RowFile({"07,01,02,03,04,05,06 "}, {}));
  EXPECT_EQ(Count("bell"), 3) << "00, 36 and -5; not the second 01";
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(Text(snaps[0], 7, 48, 2), "  ") << "the whole form anew after N";
  EXPECT_EQ(Text(snaps[1], 4, 14, 1), "7") << "against the confirmed numbers";
}

TEST_F(CheckRunTest, TwoDrawsEachHaveTheirFormListingAndPauseBeforeTheJokerCheck) {
  // Key 3 asks for two draws. No key stands between the first j and the second form, so the first
  // listing gives way by itself. The row has 4 main numbers in the first draw and 3 in the second,
  // with no bonus number in either, which is no win.
  const auto snaps =
      Run(std::string("3") + kDraw + "<snap>" + "2021222324252612131415j" + "3811152",
          RowFile({"01,02,03,04,20,21,22 "}, {"3811152"}));
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(Text(snaps[0], 7, 48, 2), "  ") << "the second draw's form";
  EXPECT_EQ(Text(snaps[1], 4, 14, 7), "3811152") << "then the Joker page";
  EXPECT_EQ(Text(snaps[1], 4, 27, 1), "7");
  EXPECT_EQ(Count("tone 196.00"), 0) << "no lotto win in either draw";
}

TEST_F(CheckRunTest, PagesHold36RowsAndRow37StartsTheNext) {
  const std::vector<std::string> rows36(36, kNoWin);
  // Display row 15 is the twelfth line of the list from row 4, and 36 rows fill three columns of
  // twelve. The page is then full, so the break comes even though no row follows.
  auto snaps = Run(std::string("2") + kDraw + "<snap><Enter>", RowFile(rows36, {}));
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(Text(snaps[0], 24, 35, 11), "Hit <ENTER>") << "right after row 36";
  EXPECT_EQ(Text(snaps[0], 15, 56, 5), "   36");
  EXPECT_EQ(Text(snaps[1], 4, 4, 5), "     ") << "an empty page for the pause";
  EXPECT_EQ(Text(snaps[1], 24, 23, 34), kClosingPrompt);

  // One row more lands at the top of the second page, with the line below it still blank.
  std::vector<std::string> rows37(37, kNoWin);
  snaps = Run(std::string("2") + kDraw + "<snap><Enter>", RowFile(rows37, {}));
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(Text(snaps[1], 4, 4, 5), "   37");
  EXPECT_EQ(Text(snaps[1], 5, 4, 5), "     ");
}

TEST_F(CheckRunTest, JokerNumbersCountTheirDigitsFromTheLast) {
  // The count runs back from the last digit and stops at the first difference. Against 3811152,
  // 0000152 agrees in 2, 5 and 1 and then has 0 for 1, so it counts 3; 1234567 differs at once and
  // counts 0. The six strings become seven numbers on the page.
  const auto snaps =
      Run(std::string("2") + kDraw + "381115<Enter><snap>3811152",
          RowFile({kNoWin}, {"1234567", "0000002", "0000052", "0000152", "3811152", "12,3456"}));
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(Text(snaps[0], 5, 36, 7), "       ") << "six digits and Enter: asked again";
  const Snapshot& page = snaps[1];
  const char* counts[] = {"0", "1", "2", "3", "7", "0", "0"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Text(page, 4 + i, 27, 1), counts[i]) << i + 1;
  EXPECT_EQ(Text(page, 9, 14, 7), "12     ") << "a comma splits a line into two numbers";
  EXPECT_EQ(Text(page, 10, 14, 7), "3456   ");
  EXPECT_EQ(Text(page, 20, 23, 29), "Grattis till vinsten i rad  5");
  EXPECT_EQ(Text(page, 24, 23, 34), kClosingPrompt);
}

TEST_F(CheckRunTest, PagesHold33JokerNumbersAndNumber34StartsTheNext) {
  std::vector<std::string> jokers(33, "1234560");
  // The seventh digit completes the Joker entry without <Enter>, so the <Enter> after the snap is
  // the one that turns the page. Display row 14 is the eleventh line of the list, and 33 numbers
  // fill three columns of eleven.
  auto snaps = Run(std::string("2") + kDraw + "3811152<snap><Enter>", RowFile({kNoWin}, jokers));
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(Text(snaps[0], 14, 52, 7), "1234560") << "number 33";
  EXPECT_EQ(Text(snaps[0], 24, 2, 78), std::string(78, ' ')) << "no prompt at the page break";
  EXPECT_EQ(Text(snaps[1], 4, 14, 7), "       ") << "an empty page";
  EXPECT_EQ(Text(snaps[1], 24, 23, 34), kClosingPrompt);

  jokers.push_back("7654321");
  snaps = Run(std::string("2") + kDraw + "3811152<snap><Enter>", RowFile({kNoWin}, jokers));
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(Text(snaps[1], 4, 14, 7), "7654321");
}

TEST_F(CheckRunTest, AFileThePlayerMayNotWriteIsCheckedAsWell) {
#ifndef KAVELORN_POSIX_PROCESSES
  KAVELORN_NEEDS_POSIX_PROCESSES("it changes rights with chmod and runs as another user");
#else
  testing::WriteFile(folder.path / "LOTTONR.FIL", RowFile({"01,02,03,04,05,06,07 "}, {}));
  std::filesystem::permissions(folder.path / "LOTTONR.FIL",
                               std::filesystem::perms::owner_read |
                                   std::filesystem::perms::group_read |
                                   std::filesystem::perms::others_read);
  // Root may write any file: the check then runs as a user who may not.
  std::string runner;
  if (::geteuid() == 0) {
    // The other user must be able to enter the folder and read the file in it. The rights are
    // added to those the folder has, so the owner keeps its own.
    std::filesystem::permissions(
        folder.path, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
        std::filesystem::perm_options::add);
    runner = "setpriv --reuid=nobody --regid=nogroup --clear-groups";
  }
  outcome = testing::RunHeadless(folder.path, "--library-dir '" KAVELORN_LIBRARY_DIR "'",
                                 std::string("2") + kDraw + "<snap>", runner);
  const auto snaps = Snapshots(outcome.out);
  ASSERT_EQ(snaps.size(), 2u) << outcome.out << outcome.err;
  // The 21 characters from column 4 take in all three fields: the row number ends in column 8, the
  // 7 is in column 14 and the 0 in column 24.
  EXPECT_EQ(Text(snaps[0], 4, 4, 21), "    1     7         0") << "the row is listed";
#endif
}

TEST_F(CheckRunTest, AShortOrOverlongFileEndsInTheFatalReport) {
  // The first file announces three rows and ends after one. The second has a row of 1048576 digits
  // and the third a Joker number as long, which is reached only after the draw and the Joker
  // number have been typed.
  const struct {
    std::string row_file;
    const char* report;
  } cases[] = {
      {" 3 \r\n01,02,03,04,05,06,07 \r\n", "Input past end of file in module KAVELORN"},
      {" 1 \r\n" + std::string(1 << 20, '1') + "\r\n 0 \r\n", "Out of memory in module KAVELORN"},
      {RowFile({kNoWin}, {std::string(1 << 20, '7')}), "Out of memory in module KAVELORN"},
  };
  for (const auto& c : cases) {
    // The snapshots are not needed: the report is looked for in the raw output that Run leaves in
    // outcome.
    Run(std::string("2") + kDraw + "3811152", c.row_file);
    EXPECT_NE(outcome.out.find("--- end t="), std::string::npos);
    EXPECT_NE(outcome.out.find(" fatal error\n"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find(c.report), std::string::npos) << c.report;
  }
}

}  // namespace
}  // namespace kavelorn
