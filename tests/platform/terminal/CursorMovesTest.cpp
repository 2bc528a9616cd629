/*
 * Checks that CursorMove picks the shortest control sequence between two places, using a fixed set
 * of xterm abilities instead of a real terminal.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/terminal/CursorMoves.h"
#include "platform/terminal/XtermAbilities.h"

namespace kavelorn::platform::terminal {
namespace {

TEST(CursorMoves, TheShortestMoveIsTaken) {
  const TerminalAbilities abilities = XtermAbilities();
  // A Place is row then column, counted from 0, while the sequences count from 1: {3, 4} becomes
  // "4;5". One step back costs a single byte.
  const struct {
    const char* what;
    std::optional<Place> from;
    Place to;
    const char* move;
  } cases[] = {
      {"from a place not known: by address", std::nullopt, {3, 4}, "\x1b[4;5H"},
      {"already there", Place{3, 4}, {3, 4}, ""},
      {"along the line to the right", Place{3, 4}, {3, 40}, "\x1b[41G"},
      {"one back", Place{3, 4}, {3, 3}, "\b"},
      {"to the line's start", Place{3, 40}, {3, 0}, "\r"},
      {"down the column", Place{3, 4}, {20, 4}, "\x1b[21d"},
      {"elsewhere", Place{3, 4}, {20, 70}, "\x1b[21;71H"},
  };
  for (const auto& c : cases) EXPECT_EQ(CursorMove(abilities, c.from, c.to), c.move) << c.what;
}

}  // namespace
}  // namespace kavelorn::platform::terminal
