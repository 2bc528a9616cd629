// The Windows console's key events as the PC's keys. The console reports a key by its virtual
// key, the character the layout makes of it, and the state of the control keys. AltGr types
// the layout's character; Right Alt alone, on a layout without AltGr, is Alt.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Machine.h"

namespace kavelorn::platform::windows {

// Windows' own values for the console's control key state.
inline constexpr std::uint32_t kRightAltPressed = 0x0001;
inline constexpr std::uint32_t kLeftAltPressed = 0x0002;
inline constexpr std::uint32_t kRightCtrlPressed = 0x0004;
inline constexpr std::uint32_t kLeftCtrlPressed = 0x0008;
inline constexpr std::uint32_t kShiftPressed = 0x0010;

// One key going down, as ReadConsoleInputW reports it.
struct ConsoleKey {
  std::uint16_t virtual_key = 0;
  char32_t character = 0;  // 0 when the key makes none
  std::uint32_t control_state = 0;
};

[[nodiscard]] std::optional<Key> PcKeyOf(const ConsoleKey& key);

}  // namespace kavelorn::platform::windows
