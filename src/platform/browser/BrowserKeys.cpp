#include "platform/browser/BrowserKeys.h"

#include "platform/Cp437.h"
#include "platform/PcKeys.h"

namespace kavelorn::platform::browser {
namespace {

using namespace keys;

struct PlacedKey {
  std::string_view code;
  Key key;
  Key with_ctrl;  // the same with Ctrl; {0, 0} keeps the plain key
};

constexpr Key kSame{};

// Keys without a character, by their place.
constexpr PlacedKey kPlacedKeys[] = {
    {"Enter", kEnter, kSame},
    {"NumpadEnter", kEnter, kSame},
    {"Escape", kEscape, kSame},
    {"Backspace", kBackspace, kSame},
    {"Tab", kTab, kSame},
    {"ArrowUp", kUp, kSame},
    {"ArrowDown", kDown, kSame},
    {"ArrowLeft", kLeft, kCtrlLeft},
    {"ArrowRight", kRight, kCtrlRight},
    {"Home", kHome, kCtrlHome},
    {"End", kEnd, kCtrlEnd},
    {"PageUp", kPageUp, kCtrlPageUp},
    {"PageDown", kPageDown, kCtrlPageDown},
    {"Insert", kInsert, kSame},
    {"Delete", kDelete, kSame},
    {"F1", Function(1), kSame},
    {"F2", Function(2), kSame},
    {"F3", Function(3), kSame},
    {"F4", Function(4), kSame},
    {"F5", Function(5), kSame},
    {"F6", Function(6), kSame},
    {"F7", Function(7), kSame},
    {"F8", Function(8), kSame},
    {"F9", Function(9), kSame},
    {"F10", Function(10), kSame},
    {"F11", kF11, kSame},
    {"F12", kF12, kSame},
};

// The keypad without Num Lock: its keys' other labels.
constexpr PlacedKey kKeypad[] = {
    {"Numpad7", kHome, kCtrlHome},     {"Numpad8", kUp, kSame},
    {"Numpad9", kPageUp, kCtrlPageUp}, {"Numpad4", kLeft, kCtrlLeft},
    {"Numpad6", kRight, kCtrlRight},   {"Numpad1", kEnd, kCtrlEnd},
    {"Numpad2", kDown, kSame},         {"Numpad3", kPageDown, kCtrlPageDown},
    {"Numpad0", kInsert, kSame},       {"NumpadDecimal", kDelete, kSame},
};

std::optional<Key> Placed(const auto& table, std::string_view code, bool ctrl) {
  for (const PlacedKey& placed : table) {
    if (placed.code != code) continue;
    return ctrl && placed.with_ctrl != kSame ? placed.with_ctrl : placed.key;
  }
  return std::nullopt;
}

// The letter a letter key stands for on the PC's keyboard, by its place ("KeyA" ... "KeyZ").
std::optional<char> LetterAt(std::string_view code) {
  if (code.size() != 4 || !code.starts_with("Key") || code[3] < 'A' || code[3] > 'Z') {
    return std::nullopt;
  }
  return static_cast<char>(code[3] - 'A' + 'a');
}

// The one character a key types, or nothing when it types none or more than one (a key's
// name, such as "Shift" or "Dead").
std::optional<char32_t> TypedBy(std::string_view key) {
  if (key.empty()) return std::nullopt;
  const Utf8Char typed = DecodeUtf8(key);
  if (typed.length != key.size() || typed.character == U'\uFFFD') return std::nullopt;
  return typed.character;
}

}  // namespace

std::optional<Key> PcKeyFor(const PageKey& key) {
  const bool ctrl = key.ctrl && !key.alt_graph;
  const bool alt = key.alt && !key.alt_graph;
  if ((key.shift && !key.ctrl && key.code == "Insert") ||
      (key.ctrl && key.shift && key.code == "KeyV")) {
    return std::nullopt;
  }
  if (ctrl && key.code == "Pause") return kCtrlBreak;
  if (key.shift && key.code == "Tab") return kShiftTab;
  if (const auto placed = Placed(kPlacedKeys, key.code, ctrl)) return placed;
  if (const auto pad = Placed(kKeypad, key.code, ctrl); pad && !key.num_lock) return pad;
  if (const auto letter = LetterAt(key.code); letter && alt) return AltLetter(*letter);
  if (const auto letter = LetterAt(key.code); letter && ctrl) return CtrlLetter(*letter);
  if (ctrl || alt) return std::nullopt;
  const auto typed = TypedBy(key.key);
  if (!typed) return std::nullopt;
  const auto code = Cp437FromUnicode(*typed);
  if (!code) return std::nullopt;
  return TypedCharacter(*code);
}

}  // namespace kavelorn::platform::browser
