// The PC's keyboard and its one rule for the modifiers, which every presentation follows: a key
// that types no character of the layout's (F1, the arrows, Enter ...) gives what the PC gave for
// it with Shift, Ctrl or Alt held; a character key gives the layout's character, or with Alt the
// PC's Alt key for the letter or digit the layout puts on it, with Ctrl the letter's control
// character. A presentation only names the key from its own key codes and says what is held.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Machine.h"

namespace kavelorn::platform::keyboard {

// The keys that type no character, by their place on the PC's keyboard. The keypad without Num
// Lock is the keys its labels name.
enum class PcKey : std::uint8_t {
  kEscape,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kBackspace,
  kTab,
  kEnter,
  kInsert,
  kDelete,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kUp,
  kDown,
  kLeft,
  kRight,
  kBreak,  // Pause, which with Ctrl is Ctrl+Break
};

// The modifiers held. A layout's AltGr is none of them: it makes the layout's characters.
struct Held {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// One key going down, as a presentation tells it.
struct Press {
  std::optional<PcKey> key = std::nullopt;  // a key without a character, by its place
  char symbol = 0;     // the letter or digit the layout puts on a character key, or 0
  char32_t typed = 0;  // the character the layout types with it, 0 for none
  Held held = {};
};

// What the PC gave for a key without a character with the modifiers held (Alt before Ctrl
// before Shift, as its keyboard service read them); nothing where it gave nothing.
[[nodiscard]] std::optional<Key> KeyWith(PcKey key, Held held);

// The PC's key for a key going down; nothing for a key the program never sees (a dead key, a
// character code page 437 lacks, Ctrl or Alt with a key that has no letter or digit).
[[nodiscard]] std::optional<Key> KeyFor(const Press& press);

}  // namespace kavelorn::platform::keyboard
