#include "platform/windows/ConsoleKeys.h"

#include "platform/PcKeyboard.h"
#include "platform/windows/VirtualKeys.h"

namespace kavelorn::platform::windows {

std::optional<Key> PcKeyOf(const ConsoleKey& key) {
  const std::uint32_t state = key.control_state;
  const bool alt_gr = (state & kRightAltPressed) && (state & kLeftCtrlPressed);
  keyboard::Press press{PcKeyAt(key.virtual_key), SymbolAt(key.virtual_key), key.character};
  press.held.shift = state & kShiftPressed;
  press.held.ctrl = (state & kRightCtrlPressed) || ((state & kLeftCtrlPressed) && !alt_gr);
  press.held.alt = (state & kLeftAltPressed) || ((state & kRightAltPressed) && !alt_gr);
  return keyboard::KeyFor(press);
}

}  // namespace kavelorn::platform::windows
