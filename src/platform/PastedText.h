// Text the player pastes, as the keys it stands for: each character in CP437 with its key's scan
// code, a line end (LF, CR, or CR LF) one Enter; characters the code page lacks are left out.
#pragma once

#include <string_view>
#include <vector>

#include "platform/TypeAhead.h"

namespace kavelorn::platform {

[[nodiscard]] std::vector<Keystroke> PastedKeys(std::string_view utf8);

}  // namespace kavelorn::platform
