// Music strings read once: the strings most recently read, by their text and the state they
// began in, with the events they gave and the state they left. A tune played for every win of
// a long check is then read at its first win only.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Music.h"

namespace kavelorn::runtime {

class MusicMemo {
 public:
  // As ParseMusic, from what was kept where it can be.
  const std::vector<MusicEvent>& Parse(std::string_view music, MusicState& state);

 private:
  struct Parsed {
    std::string music;
    MusicState before;
    std::vector<MusicEvent> events;
    MusicState after;
  };
  static constexpr std::size_t kKept = 8;  // a tune's strings, and a few more
  std::deque<Parsed> kept_;                // the most recently read last
};

}  // namespace kavelorn::runtime
