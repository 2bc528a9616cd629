/*
 * Runs a Console on a simulated machine and checks the machine's own screen cells, border, cursor
 * and key script for the result. Positions handed to the Console count from 1, while the cell
 * array and the cursor count from 0. Each test builds a fresh machine, so no colours or keys carry
 * over.
 */
#include <gtest/gtest.h>

#include "runtime/Console.h"
#include "runtime/RuntimeError.h"
#include "support/TestMachine.h"

namespace kavelorn::runtime {
namespace {

using testing::TestMachine;

TEST(Console, ColoursMakeTheAttributeAndClearUsesIt) {
  TestMachine test;
  Console console(test.machine());
  console.SetColours(14, 1, 1);
  // Background 1 fills the high four bits and foreground 14 the low four: 1 << 4 | 14 = 0x1E.
  EXPECT_EQ(console.Attribute(), 0x1E);
  console.SetForeground(30);
  // 30 is 16 + 14: the colour stays 14 and the 16 becomes bit 7, so 0x80 | 0x1E = 0x9E.
  EXPECT_EQ(console.Attribute(), 0x9E) << "16-31 blink";
  console.SetColours(14, 1, 1);
  console.Locate(5, 5);
  console.Clear();
  EXPECT_EQ(test.Cell(1, 1), ' ' | 0x1E << 8);
  EXPECT_EQ(test.Cell(25, 80), ' ' | 0x1E << 8);
  EXPECT_EQ(test.screen().border, 1);
  EXPECT_EQ(test.screen().cursor.row, 0);
  EXPECT_EQ(test.screen().cursor.column, 0);
  EXPECT_THROW(console.SetColours(32, 0, 0), RuntimeError);
  EXPECT_THROW(console.SetColours(0, 8, 0), RuntimeError);
}

TEST(Console, PrintWrapsAtTheLineEndAndScrollsAtTheBottom) {
  TestMachine test;
  Console console(test.machine());
  console.SetColours(7, 0, 0);
  console.Clear();
  console.Print("top");
  console.Locate(25, 78);
  console.Print("abcde");
  EXPECT_EQ(test.Row(24).substr(77, 3), "abc") << "line 25 moved up to line 24";
  EXPECT_EQ(test.Row(25).substr(0, 3), "de ");
  EXPECT_EQ(test.Row(1).substr(0, 3), "   ") << "line 1 scrolled away";
  console.Print("\r\nx");
  EXPECT_EQ(test.Row(25).substr(0, 2), "x ");
  EXPECT_EQ(test.Row(24).substr(0, 2), "de");
}

TEST(Console, CharacterReadBackSeesAnyWrite) {
  TestMachine test;
  Console console(test.machine());
  test.screen().cells[10 * 80 + 2] = 0x32 | 0x74 << 8;
  EXPECT_EQ(console.CharacterAt(11, 3), 0x32);
  EXPECT_THROW(console.CharacterAt(26, 1), RuntimeError);
}

TEST(Console, KeysWaitedForAndPolled) {
  TestMachine test("ab");
  Console console(test.machine());
  EXPECT_EQ(console.ReadKey().character, 'a');
  EXPECT_EQ(console.PollKey()->character, 'b');
  EXPECT_EQ(console.PollKey(), std::nullopt);
}

}  // namespace
}  // namespace kavelorn::runtime
