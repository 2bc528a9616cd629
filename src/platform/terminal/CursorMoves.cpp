/*
 * Builds each move the terminal could make between two places and keeps the one with the fewest
 * bytes, starting from the absolute address, which works from anywhere.
 */
#include "platform/terminal/CursorMoves.h"

namespace kavelorn::platform::terminal {
namespace {

// Steps left one column at a time are taken only while they are short.
constexpr int kMostSingleStepsLeft = 4;

// An empty candidate is an ability the terminal lacks; without the check it would win as the
// shortest. A tie keeps the earlier move.
void TakeShorter(std::string& best, std::string candidate) {
  if (!candidate.empty() && candidate.size() < best.size()) best = std::move(candidate);
}

std::string Repeated(const std::string& step, int times) {
  std::string steps;
  for (int i = 0; i < times; ++i) steps += step;
  return steps;
}

}  // namespace

std::string CursorMove(const TerminalAbilities& abilities, const std::optional<Place>& from,
                       Place to) {
  if (from == to) return "";
  std::string best = Expand(abilities.go_to, to.row, to.column);
  if (!from) return best;
  if (from->row == to.row) {
    TakeShorter(best, Expand(abilities.go_to_column, to.column));
    const int right = to.column - from->column;
    if (right > 0) TakeShorter(best, Expand(abilities.right, right));
    if (right < 0) {
      TakeShorter(best, Expand(abilities.left, -right));
      if (-right <= kMostSingleStepsLeft) TakeShorter(best, Repeated(abilities.left_one, -right));
    }
    if (to.column == 0) {
      TakeShorter(best, abilities.line_start);
    } else if (!abilities.line_start.empty() && !abilities.right.empty()) {
      // Both parts must exist, or half a move could win by being short. This can pay for a long
      // way left to a column near the start.
      TakeShorter(best, abilities.line_start + Expand(abilities.right, to.column));
    }
  } else if (from->column == to.column) {
    TakeShorter(best, Expand(abilities.go_to_row, to.row));
  }
  return best;
}

}  // namespace kavelorn::platform::terminal
