/*
 * Feeds WaitForEnter a scripted keyboard, then reads the next key to see exactly where each wait
 * stopped.
 */
#include <gtest/gtest.h>

#include "console/WaitForEnter.h"
#include "support/TestMachine.h"

namespace kavelorn::console {
namespace {

TEST(WaitForEnterTest, EveryKeyButEnterIsThrownAwayAndEnterEndsTheWait) {
  testing::TestMachine test("ab<F1><Esc><C-m>x<Enter>y");
  runtime::ScreenIo screen_io(test.machine());
  const auto before = test.screen().cells;
  // Drops a, b, F1 and Esc and ends on Ctrl+M, which leaves x as the next key.
  WaitForEnter(screen_io);
  EXPECT_EQ(screen_io.ReadKey().character, 'x') << "Ctrl+M is character 13 too";
  WaitForEnter(screen_io);
  EXPECT_EQ(screen_io.ReadKey().character, 'y');
  EXPECT_EQ(test.screen().cells, before) << "it shows nothing";
}

}  // namespace
}  // namespace kavelorn::console
