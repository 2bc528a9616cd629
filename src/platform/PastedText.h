// Text the player pastes, as the keys it stands for: each character in CP437 with its key's scan
// code, a line end (LF, CR, or CR LF) one Enter; characters the code page lacks are left out.
#pragma once

#include <string_view>
#include <vector>

#include "platform/TypeAhead.h"

namespace kavelorn::platform {

[[nodiscard]] std::vector<Keystroke> PastedKeys(std::string_view utf8);

// The line ends of pasted text, a character at a time: CR, LF and CR LF are each one Enter.
class PastedLineEnds {
 public:
  enum class Kind {
    kNone,      // no line end
    kEnter,     // a line end, one Enter
    kFollowed,  // the LF of a CR LF, which the CR has stood for
  };
  Kind Take(char32_t character) {
    const bool follows_return = after_return_;
    after_return_ = character == U'\r';
    if (character == U'\r') return Kind::kEnter;
    if (character != U'\n') return Kind::kNone;
    return follows_return ? Kind::kFollowed : Kind::kEnter;
  }
  // The paste ended: the next one starts afresh.
  void Reset() { after_return_ = false; }

 private:
  bool after_return_ = false;
};

}  // namespace kavelorn::platform
