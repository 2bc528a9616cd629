/*
 * Runs ValidateLottoRow on a test machine and checks what it leaves on the screen, in the row text
 * and in the sound. Check prints the row on screen row 11, where the validation finds it, and
 * scripts one key to end the wait after an error. The seven numbers start at columns 1, 4, 7 and
 * so on to 19, with a separator between them and column 21 last. A good row is handed back with
 * commas; a bad one leaves row_text as it was and shows a message.
 */
#include <gtest/gtest.h>

#include "rowfile/LottoRowValidation.h"
#include "runtime/Text.h"
#include "support/TestMachine.h"

namespace kavelorn::rowfile {
namespace {

// A row as the field editor leaves it on row 11, checked; a key for the error's wait.
struct Checked {
  bool accepted = false;
  std::string row_text;
  std::string row11;    // after the check
  std::string message;  // row 19 while the error was shown (UTF-8), trailing blanks removed
  bool tune = false;
  std::string rows18to25;  // after the check
};

Checked Check(std::string_view typed) {
  // The snapshot is taken while the error waits, which puts the message into the output; x then
  // ends the wait.
  testing::TestMachine test("<snap>x");
  runtime::ScreenIo screen_io(test.machine());
  runtime::Sound sound(test.machine());
  console::TextScreen text_screen(test.screen());
  screen_io.Clear();
  text_screen.PrintAt(typed, 11, 1, 14);
  Checked checked;
  // A value that no check produces, so an untouched row_text can be told from one that was set.
  checked.row_text = "unchanged";
  checked.accepted = ValidateLottoRow(checked.row_text, text_screen, screen_io, sound);
  checked.row11 = runtime::TrimRight(test.Row(11));
  const std::string out = test.out.str();
  const std::string marker = "Ett fel i raden har påträffats:\n";
  // Without the heading no error was shown and message stays empty; otherwise it is the line right
  // after the heading.
  if (const auto at = out.find(marker); at != std::string::npos) {
    const auto start = at + marker.size();
    checked.message = out.substr(start, out.find('\n', start) - start);
  }
  checked.tune = !test.headless.speaker().sounds().empty();
  // The rows are joined without separators, so the result is empty only if all eight are blank.
  for (int row = 18; row <= 25; ++row) checked.rows18to25 += runtime::TrimRight(test.Row(row));
  return checked;
}

TEST(LottoRowValidationTest, AGoodRowGetsItsCommasAndIsTakenWithItsLastColumn) {
  const Checked good = Check("03 08 11 15 23 34 35");
  EXPECT_TRUE(good.accepted);
  EXPECT_EQ(good.row_text, "03,08,11,15,23,34,35 ");
  EXPECT_EQ(good.row11, "03,08,11,15,23,34,35");
  EXPECT_FALSE(good.tune);
  EXPECT_EQ(good.message, "");
}

TEST(LottoRowValidationTest, EachRowGivesItsMessage) {
  const std::string format = "Felaktigt format !";
  // As the snapshot shows them, in UTF-8; the position is printed with its sign place.
  const auto below = [](int position) {
    return "Felaktigt värde (<1) i radposition  " + std::to_string(position) + ", rätta  till !";
  };
  const auto above = [](int position) {
    return "Felaktigt värde (>35) i radposition  " + std::to_string(position) + ", rätta  till !";
  };
  struct Case {
    const char* typed;
    std::string message;  // empty: accepted
    const char* stored;
  };
  // The position is the column where the number starts, 3 * (n - 1) + 1, so 36 as the third number
  // gives 7. An empty row reads as 0 and fails at 1.
  const Case cases[] = {
      {"3 8 11 15 23 34 35", format, nullptr},
      {" 03 08 11 15 23 34 35", format, nullptr},
      {"", below(1), nullptr},
      {"00 08 11 15 23 34 35", below(1), nullptr},
      {"03 -1 11 15 23 34 35", below(4), nullptr},
      {"03 08 36 15 23 34 35", above(7), nullptr},
      {"03 08 11 15 23 34 99", above(19), nullptr},
      {"03 40 11 15 50 34 35", above(13), nullptr},
      {"03 40 11 15 00 34 35", below(13), nullptr},
      {" 5 5  +5 5. 05 05 05", "", " 5,5 ,+5,5.,05,05,05 "},
      {"03 .5 11 15 23 34 35", below(4), nullptr},
      {"07 07 07 07 07 07 07", "", "07,07,07,07,07,07,07 "},
      // The last column joins the seventh number in the file: 35 and 7 would read as 357.
      {"03 08 11 15 23 34 357", format, nullptr},
      {"03 08 11 15 23 34 35,", format, nullptr},
  };
  for (const Case& c : cases) {
    const Checked checked = Check(c.typed);
    EXPECT_EQ(checked.message, std::string(c.message)) << '"' << c.typed << '"';
    EXPECT_EQ(checked.accepted, c.message.empty()) << c.typed;
    EXPECT_EQ(checked.tune, !c.message.empty()) << c.typed;
    EXPECT_EQ(checked.row_text, c.stored ? c.stored : "unchanged") << c.typed;
    EXPECT_EQ(checked.rows18to25, "") << "rows 18 to 25 are blank again after the key";
  }
}

TEST(LottoRowValidationTest, CommasStandUpToTheBadSeparator) {
  // Separators are turned into commas from the left: those in columns 3 and 6 are done before the
  // x in column 9 stops the check.
  const Checked bad = Check("03 08 11x15 23 34 35");
  EXPECT_EQ(bad.message, "Felaktigt format !");
  EXPECT_EQ(bad.row11, "03,08,11x15 23 34 35");
}

}  // namespace
}  // namespace kavelorn::rowfile
