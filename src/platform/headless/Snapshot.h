// Pictures of the headless screen as text: a heading line, the 25 rows in UTF-8 without their
// trailing blanks and, when asked for, the 25 rows of attributes in hexadecimal.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "platform/Machine.h"

namespace kavelorn::platform::headless {

// Seconds since midnight with the given number of decimals, cut, not rounded.
std::string FormatSeconds(Clock::Duration since_midnight, int decimals);

void WriteSnapshot(std::ostream& out, std::string_view heading, const Screen& screen,
                   bool with_attributes);

}  // namespace kavelorn::platform::headless
