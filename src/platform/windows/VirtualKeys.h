// Windows' virtual keys as the PC's keys: what the console's key events and a window's
// WM_KEYDOWN both name a key by. The keypad with Num Lock off comes as the keys its labels
// name, and with Num Lock on as its own digit keys, which type.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/PcKeyboard.h"

namespace kavelorn::platform::windows {

// The PC's key without a character at a virtual key; none for a key that types.
[[nodiscard]] std::optional<keyboard::PcKey> PcKeyAt(std::uint16_t virtual_key);

// The letter (lower case) or digit of a letter or digit key, which the layout chose; 0 for
// any other key.
[[nodiscard]] char SymbolAt(std::uint16_t virtual_key);

}  // namespace kavelorn::platform::windows
