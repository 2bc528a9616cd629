#include "platform/windows/ConsoleKeys.h"

#include "platform/PcKeyboard.h"
#include "platform/windows/VirtualKeys.h"

namespace kavelorn::platform::windows {

std::optional<Key> PcKeyOf(const ConsoleKey& key) {
  const std::uint32_t state = key.control_state;
  // AltGr comes as Right Alt and Left Ctrl; Windows also takes Ctrl and Alt that make a
  // character as AltGr.
  const bool ctrl = state & (kLeftCtrlPressed | kRightCtrlPressed);
  const bool alt = state & (kLeftAltPressed | kRightAltPressed);
  const bool alt_gr = ((state & kRightAltPressed) && (state & kLeftCtrlPressed)) ||
                      (ctrl && alt && key.character >= U' ');
  keyboard::Press press{PcKeyAt(key.virtual_key), SymbolAt(key.virtual_key), key.character};
  press.held.shift = state & kShiftPressed;
  press.held.ctrl = ctrl && !alt_gr;
  press.held.alt = alt && !alt_gr;
  return keyboard::KeyFor(press);
}

}  // namespace kavelorn::platform::windows
