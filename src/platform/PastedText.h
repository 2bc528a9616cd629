// Text the player pastes, as the keys it stands for. A paste is characters only: CR, LF and
// CR LF are one Enter each, a Tab is a blank (so numbers apart by Tabs read as a row), and every
// other control character, with the escape sequence it may start, is left out, as are the
// characters the code page lacks or shows only as symbols for its control codes (below 32).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/Machine.h"

namespace kavelorn::platform {

// The longest paste taken, in bytes of UTF-8: more than the largest complete row-file dialogue
// types. A longer one is refused whole.
inline constexpr std::size_t kLongestPaste = std::size_t{1} << 20;

[[nodiscard]] std::vector<Key> PastedKeys(std::string_view utf8);

}  // namespace kavelorn::platform
