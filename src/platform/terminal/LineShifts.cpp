#include "platform/terminal/LineShifts.h"

#include <algorithm>

namespace kavelorn::platform::terminal {
namespace {

// At most this many moves of a stretch each frame: a slide from both edges takes two.
constexpr int kMostStretchMoves = 2;

struct Stretch {
  int first = 0;
  int last = -1;
};

// The stretch of columns where taking each cell from offset columns away gains the most
// matching cells over leaving it: the best run of gains, by Kadane's sum.
Stretch BestStretch(std::span<const Look> shown, std::span<const Look> wanted, int offset) {
  const int width = static_cast<int>(shown.size());
  Stretch best;
  int best_gain = 0, gain = 0, first = 0;
  for (int column = std::max(0, -offset); column < std::min(width, width - offset); ++column) {
    const int moved = wanted[column] == shown[column + offset];
    const int kept = wanted[column] == shown[column];
    if (gain <= 0) {
      gain = 0;
      first = column;
    }
    gain += moved - kept;
    if (gain > best_gain) {
      best_gain = gain;
      best = {first, column};
    }
  }
  return best;
}

// The shifts that move the stretch one column: right takes each cell from its left.
std::vector<CharacterShift> MoveStretch(Stretch stretch, bool right, int width) {
  if (right) {
    std::vector<CharacterShift> shifts{{CharacterShift::kInsert, stretch.first - 1}};
    if (stretch.last + 1 < width) shifts.push_back({CharacterShift::kDelete, stretch.last + 1});
    return shifts;
  }
  std::vector<CharacterShift> shifts{{CharacterShift::kDelete, stretch.first}};
  if (stretch.last + 1 < width - 1) shifts.push_back({CharacterShift::kInsert, stretch.last + 1});
  return shifts;
}

}  // namespace

void ApplyShift(std::span<Look> line, CharacterShift shift, Look fill) {
  const auto at = line.begin() + shift.column;
  if (shift.kind == CharacterShift::kInsert) {
    std::move_backward(at, line.end() - 1, line.end());
    *at = fill;
  } else {
    std::move(at + 1, line.end(), at);
    line.back() = fill;
  }
}

std::vector<CharacterShift> ChooseShifts(std::span<const Look> shown, std::span<const Look> wanted,
                                         int cost_in_cells) {
  const int width = static_cast<int>(shown.size());
  std::vector<Look> line(shown.begin(), shown.end());
  std::vector<CharacterShift> chosen;
  for (int move = 0; move < kMostStretchMoves; ++move) {
    const int now = Differing(line, wanted);
    std::vector<CharacterShift> best;
    int best_cost = now;
    for (const bool right : {true, false}) {
      const Stretch stretch = BestStretch(line, wanted, right ? -1 : 1);
      if (stretch.last < stretch.first) continue;
      const auto shifts = MoveStretch(stretch, right, width);
      std::vector<Look> after = line;
      for (const auto shift : shifts) ApplyShift(after, shift);
      const int cost = Differing(after, wanted) + cost_in_cells * static_cast<int>(shifts.size());
      if (cost < best_cost) {
        best_cost = cost;
        best = shifts;
      }
    }
    if (best.empty()) break;
    for (const auto shift : best) {
      ApplyShift(line, shift);
      chosen.push_back(shift);
    }
  }
  return chosen;
}

}  // namespace kavelorn::platform::terminal
