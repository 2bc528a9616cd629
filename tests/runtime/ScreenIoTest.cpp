/*
 * Runs ScreenIo on a headless TestMachine and checks the cells, border, cursor and keys it leaves
 * behind. Rows and columns given to ScreenIo and to test.Cell count from 1, while screen().cells
 * and screen().cursor count from 0. A cell keeps its character in the low byte and its attribute
 * in the high byte.
 */
#include <gtest/gtest.h>

#include "runtime/RuntimeError.h"
#include "runtime/ScreenIo.h"
#include "support/TestMachine.h"

namespace kavelorn::runtime {
namespace {

using testing::TestMachine;

TEST(ScreenIo, ColoursMakeTheAttributeAndClearUsesIt) {
  TestMachine test;
  ScreenIo screen_io(test.machine());
  // Background 1 and foreground 14 pack as 1 * 16 + 14 = 0x1E.
  screen_io.SetColours(14, 1, 1);
  EXPECT_EQ(screen_io.Attribute(), 0x1E);
  // 30 is 16 + 14: the 16 becomes bit 7, and background 1 stays, giving 0x9E.
  screen_io.SetForeground(30);
  EXPECT_EQ(screen_io.Attribute(), 0x9E) << "16-31 blink";
  screen_io.SetColours(14, 1, 1);
  screen_io.Locate(5, 5);
  screen_io.Clear();
  EXPECT_EQ(test.Cell(1, 1), ' ' | 0x1E << 8);
  EXPECT_EQ(test.Cell(25, 80), ' ' | 0x1E << 8);
  EXPECT_EQ(test.screen().border, 1);
  EXPECT_EQ(test.screen().cursor.row, 0);
  EXPECT_EQ(test.screen().cursor.column, 0);
  EXPECT_THROW(screen_io.SetColours(32, 0, 0), RuntimeError);
  EXPECT_THROW(screen_io.SetColours(0, 8, 0), RuntimeError);
}

TEST(ScreenIo, PrintWrapsAtTheLineEndAndScrollsAtTheBottom) {
  TestMachine test;
  ScreenIo screen_io(test.machine());
  screen_io.SetColours(7, 0, 0);
  screen_io.Clear();
  screen_io.Print("top");
  screen_io.Locate(25, 78);
  // "abc" fills columns 78 to 80, then "de" needs a new line.
  screen_io.Print("abcde");
  EXPECT_EQ(test.Row(24).substr(77, 3), "abc") << "line 25 moved up to line 24";
  EXPECT_EQ(test.Row(25).substr(0, 3), "de ");
  EXPECT_EQ(test.Row(1).substr(0, 3), "   ") << "line 1 scrolled away";
  screen_io.Print("\r\nx");
  EXPECT_EQ(test.Row(25).substr(0, 2), "x ");
  EXPECT_EQ(test.Row(24).substr(0, 2), "de");
}

TEST(ScreenIo, CharacterReadBackSeesAnyWrite) {
  TestMachine test;
  ScreenIo screen_io(test.machine());
  // Written past ScreenIo, so CharacterAt has to read the screen itself.
  test.screen().cells[10 * 80 + 2] = 0x32 | 0x74 << 8;
  EXPECT_EQ(screen_io.CharacterAt(11, 3), 0x32);
  EXPECT_THROW(screen_io.CharacterAt(26, 1), RuntimeError);
}

TEST(ScreenIo, KeysWaitedForAndPolled) {
  TestMachine test("ab");
  ScreenIo screen_io(test.machine());
  EXPECT_EQ(screen_io.ReadKey().character, 'a');
  EXPECT_EQ(screen_io.PollKey()->character, 'b');
  EXPECT_EQ(screen_io.PollKey(), std::nullopt);
}

}  // namespace
}  // namespace kavelorn::runtime
