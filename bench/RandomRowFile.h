// The row file both listing measurements read: 25,000 random rows and no Joker numbers, the
// same every time.
#pragma once

#include <cstdio>
#include <random>
#include <string>

namespace kavelorn::bench {

inline constexpr int kRows = 25000;

inline std::string RandomRowFile() {
  std::mt19937 random(1);
  std::uniform_int_distribution<int> number(1, 35);
  std::string file = " " + std::to_string(kRows) + " \r\n";
  for (int row = 0; row < kRows; ++row) {
    for (int i = 0; i < 7; ++i) {
      char field[4];
      std::snprintf(field, sizeof field, "%02d%c", number(random), i < 6 ? ',' : ' ');
      file += field;
    }
    file += "\r\n";
  }
  return file + " 0 \r\n";
}

}  // namespace kavelorn::bench
