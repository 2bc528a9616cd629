// Everything the program knows of how a terminal sends a key, in one table: the key codes
// ncurses decodes from the terminal's description, the capabilities whose codes are looked up
// at start, the control characters that are not Ctrl with a letter, and the escape sequences
// that arrive undecoded when the description does not match the terminal. A key with Shift,
// Ctrl or Alt gives what the PC gave for it, by xterm's spellings of the modifiers.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/Machine.h"

namespace kavelorn::platform::terminal {

enum class SpellingKind {
  kCursesCode,  // code: a curses key code (KEY_LEFT ...)
  kCapability,  // text: a capability name of the terminal's description (kLFT5 ...)
  kControl,     // code: a control character
  kSequence,    // text: what follows the Escape
};

struct TerminalKey {
  SpellingKind kind;
  int code;
  std::string_view text;
  Key key;
};

std::span<const TerminalKey> TerminalKeys();

// The key one spelling of a kind stands for; none when the program does not know it.
[[nodiscard]] std::optional<Key> KeyOf(SpellingKind kind, int code);
[[nodiscard]] std::optional<Key> KeyOf(SpellingKind kind, std::string_view text);

}  // namespace kavelorn::platform::terminal
