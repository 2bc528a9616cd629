// The floor under the listing: what any program must do to list the same rows. It parses the
// same row file, counts each row's matches against the same draw, formats the listing's line
// into a screen of cells, and shows every page as the listing does, in the 79 frames of its
// slide, each frame a copy of the whole screen to the display with memcpy; as many rows as
// listing_benchmark lists. It prints the time per 1,000 rows; like the program, it does so a few
// times and the fastest counts. scripts/measure-performance.sh divides the program's figure by
// this one.
//
//   build/bench/listing_floor
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "RandomRowFile.h"

namespace {

constexpr int kColumns = 80;
constexpr int kRowsPerPage = 36;
constexpr int kListings = 4;  // two check runs of two draws
constexpr int kRounds = 7;
constexpr int kFramesPerPage = 79;  // a slide from the sides: 39 steps of two halves, and the last
constexpr int kWinning[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Lists the rows kListings times; the time it took.
std::chrono::duration<double, std::milli> TimeOneRound(const std::string& file,
                                                       std::uint64_t& seen) {
  std::array<std::uint16_t, 25 * kColumns> screen{};
  std::array<std::uint16_t, 25 * kColumns> display{};
  // Called through a pointer the compiler cannot see through, so that every frame's copy is made.
  void (*volatile copy)(void*, const void*, std::size_t) =
      [](void* to, const void* from, std::size_t bytes) { std::memcpy(to, from, bytes); };
  const auto start = std::chrono::steady_clock::now();
  for (int listing = 0; listing < kListings; ++listing) {
    const char* at = file.c_str();
    const int rows = static_cast<int>(std::strtol(at, const_cast<char**>(&at), 10));
    for (int row = 1; row <= rows; ++row) {
      int main_matches = 0;
      int bonus = 0;
      for (int i = 0; i < 7; ++i) {
        while (*at < '0' || *at > '9') ++at;
        const int number = (at[0] - '0') * 10 + (at[1] - '0');
        at += 2;
        for (int w = 0; w < 11; ++w) {
          if (number != kWinning[w]) continue;
          (w < 7 ? main_matches : bonus) += 1;
        }
      }
      char line[24];
      const int length = std::snprintf(line, sizeof line, "%6d %6d %6d", row, main_matches, bonus);
      const int slot = (row - 1) % kRowsPerPage;
      std::uint16_t* cell =
          &screen[static_cast<std::size_t>((4 + slot % 18) * kColumns + slot / 18 * 40)];
      for (int i = 0; i < length; ++i) cell[i] = static_cast<std::uint16_t>(0x1F00 | line[i]);
      if (slot == kRowsPerPage - 1 || row == rows) {
        for (int frame = 0; frame < kFramesPerPage; ++frame) {
          copy(display.data(), screen.data(), sizeof screen);
          seen += display[4 * kColumns];
        }
      }
    }
  }
  return std::chrono::steady_clock::now() - start;
}

}  // namespace

int main() {
  const std::string file = kavelorn::bench::RandomRowFile();
  std::uint64_t seen = 0;
  auto fastest = TimeOneRound(file, seen);
  for (int round = 1; round < kRounds; ++round)
    fastest = std::min(fastest, TimeOneRound(file, seen));
  const int listed = kavelorn::bench::kRows * kListings;
  std::cout << listed << " rows listed in " << fastest.count()
            << " ms: " << fastest.count() / (listed / 1000.0) << " ms per 1,000 rows"
            << (seen == 0 ? " (nothing seen)" : "") << '\n';
  return 0;
}
