#include <gtest/gtest.h>

#include "console/WaitForEnter.h"
#include "support/TestMachine.h"

namespace kavelorn::console {
namespace {

TEST(WaitForEnterTest, EveryKeyButEnterIsThrownAwayAndEnterEndsTheWait) {
  testing::TestMachine test("ab<F1><Esc><C-m>x<Enter>y");
  runtime::Console console(test.machine());
  const auto before = test.screen().cells;
  WaitForEnter(console);
  EXPECT_EQ(console.ReadKey().character, 'x') << "Ctrl+M is character 13 too";
  WaitForEnter(console);
  EXPECT_EQ(console.ReadKey().character, 'y');
  EXPECT_EQ(test.screen().cells, before) << "it shows nothing";
}

}  // namespace
}  // namespace kavelorn::console
