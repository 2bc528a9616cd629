// The PC keyboard's key codes: a character code and a scan code for each key, as the keyboard
// service delivered them, and the names the key scripts and test reports use for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Machine.h"

namespace kavelorn::platform::keys {

inline constexpr Key kEnter{13, 28};
inline constexpr Key kEscape{27, 1};
inline constexpr Key kTab{9, 15};
inline constexpr Key kShiftTab{0, 15};
inline constexpr Key kBackspace{8, 14};
inline constexpr Key kUp{0, 72};
inline constexpr Key kDown{0, 80};
inline constexpr Key kLeft{0, 75};
inline constexpr Key kRight{0, 77};
inline constexpr Key kHome{0, 71};
inline constexpr Key kEnd{0, 79};
inline constexpr Key kInsert{0, 82};
inline constexpr Key kDelete{0, 83};
inline constexpr Key kPageUp{0, 73};
inline constexpr Key kPageDown{0, 81};
inline constexpr Key kCtrlLeft{0, 115};
inline constexpr Key kCtrlRight{0, 116};
inline constexpr Key kCtrlHome{0, 119};
inline constexpr Key kCtrlEnd{0, 117};
inline constexpr Key kCtrlPageUp{0, 132};
inline constexpr Key kCtrlPageDown{0, 118};
inline constexpr Key kCtrlBreak{0, 0};
inline constexpr Key kF11{0, 133};
inline constexpr Key kF12{0, 134};
inline constexpr Key kAltC{0, 46};
inline constexpr Key kAltR{0, 19};

// F1 to F10.
constexpr Key Function(int number) {
  return {0, static_cast<std::uint8_t>(58 + number)};
}

// The scan code of the key that types a character on a US keyboard; 0 when there is none.
std::uint8_t ScanCodeOf(std::uint8_t character);

// A typed character: its CP437 code and the scan code of its key.
inline Key TypedCharacter(std::uint8_t code) {
  return {code, ScanCodeOf(code)};
}

// Alt with a letter or a digit (no character; a letter's scan code, for the digits 1 to 0 the
// codes 120 to 129); Ctrl with a letter (codes 1-26).
std::optional<Key> AltLetter(char letter);
std::optional<Key> CtrlLetter(char letter);

// A named key as key scripts write it between angle brackets ("Enter", "F1", "A-c" ...).
std::optional<Key> KeyNamed(std::string_view name);
// A readable name for a key, for messages and test reports.
std::string KeyName(Key key);

}  // namespace kavelorn::platform::keys
