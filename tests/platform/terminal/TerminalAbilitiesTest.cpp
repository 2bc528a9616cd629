/*
 * Checks that Expand fills two numbers into a terminfo sequence and strips its padding marks.
 */
#include <gtest/gtest.h>

#include "platform/terminal/TerminalAbilities.h"

namespace kavelorn::platform::terminal {
namespace {

TEST(TerminalAbilities, ParametersFilledInAndDelaysLeftOut) {
  const struct {
    const char* sequence;
    // Where a sequence has %i, both numbers count from zero: 2 and 9 come out as 3 and 10.
    int first, second;
    const char* bytes;
  } cases[] = {
      {"\x1b[%i%p1%d;%p2%dH", 2, 9, "\x1b[3;10H"},
      {"\x1b[%i%p1%d;%p2%dH$<5>", 2, 9, "\x1b[3;10H"},
      {"\x1b[K$<3/>", 0, 0, "\x1b[K"},
      {"$<2.5*>\x1b[M$<1>x", 0, 0, "\x1b[Mx"},
      {"a$<b>c", 0, 0, "a$<b>c"},  // no delay
      {"", 1, 2, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Expand(c.sequence, c.first, c.second), c.bytes) << c.bytes;
}

}  // namespace
}  // namespace kavelorn::platform::terminal
