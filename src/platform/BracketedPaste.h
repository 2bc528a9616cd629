// The text of a bracketed paste, as terminals (and consoles that speak their language) mark it:
// everything between ESC [ 2 0 0 ~ and ESC [ 2 0 1 ~ is the paste's text, taken a character at a
// time until the end mark completes it. A little more than the longest paste taken is kept, so
// that a longer one is refused whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Frontend.h"

namespace kavelorn::platform {

class BracketedPaste {
 public:
  static constexpr std::u32string_view kStart = U"\x1b[200~";
  static constexpr std::u32string_view kEnd = U"\x1b[201~";

  // Takes one character of the paste; the paste, once this ends it.
  std::optional<Paste> Take(char32_t character);

 private:
  void Add(char32_t character);

  std::string text_;
  std::size_t held_ = 0;  // how much of the end mark came last
};

}  // namespace kavelorn::platform
