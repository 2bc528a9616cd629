// Key scripts: what a headless run types. Every character is one key press, except newlines
// (ignored) and names in angle brackets: <Enter>, <F1>, <A-x>, <C-x>, <lt> for "<", and <snap>,
// which asks for a picture of the screen before the next key is read.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Machine.h"

namespace kavelorn::platform::headless {

struct Snap {
  friend bool operator==(const Snap&, const Snap&) = default;
};

using ScriptStep = std::variant<Key, Snap>;

struct KeyScript {
  std::vector<ScriptStep> steps;
  std::string error;  // empty when the script is good
};

// Reads a script written in UTF-8; its characters are typed as their CP437 codes.
KeyScript ParseKeyScript(std::string_view text);

}  // namespace kavelorn::platform::headless
