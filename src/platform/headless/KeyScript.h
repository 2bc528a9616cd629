// Key scripts: what a headless run types. Every character is one key press, except newlines
// (ignored) and names in angle brackets: <Enter>, <F1>, <A-x>, <C-x>, <lt> for "<", and <snap>,
// which asks for a picture of the screen before the next key is read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Machine.h"

namespace kavelorn::platform::headless {

struct Snap {
  friend bool operator==(const Snap&, const Snap&) = default;
};

// A few bytes a step, so a long script stays small beside its own text.
using ScriptStep = std::variant<Key, Snap>;

struct KeyScript {
  std::vector<ScriptStep> steps;  // holds no more room than its steps need
  std::string error;              // empty when the script is good
};

// The longest script a run takes: far more than the largest complete dialogue types, and
// little enough that the script and its steps fit in memory together.
inline constexpr std::size_t kLongestScript = std::size_t{64} << 20;

// Reads a script written in UTF-8; its characters are typed as their CP437 codes.
KeyScript ParseKeyScript(std::string_view text);

}  // namespace kavelorn::platform::headless
