/*
 * Looks a string up by its text and starting state, and parses it only when no kept entry matches
 * both.
 */
#include "runtime/MusicMemo.h"

#include <algorithm>

namespace kavelorn::runtime {

// The reference returned points into kept_ and lasts until its entry is dropped, which a later
// call may do.
const std::vector<MusicEvent>& MusicMemo::Parse(std::string_view music, MusicState& state) {
  const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const Parsed& parsed) {
    return parsed.music == music && parsed.before == state;
  });
  if (found != kept_.end()) {
    state = found->after;
    return found->events;
  }
  Parsed parsed{std::string(music), state, {}, {}};
  // Parsed before an old entry is dropped, so a malformed string throws with kept_ unchanged.
  parsed.events = ParseMusic(music, state);
  parsed.after = state;
  if (kept_.size() == kKept) kept_.pop_front();
  kept_.push_back(std::move(parsed));
  return kept_.back().events;
}

}  // namespace kavelorn::runtime
